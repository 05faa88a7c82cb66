#pragma once

#include "Job.h"

namespace drovana::bake {

// Synthesises every sound effect of the game into this folder.
void bakeEffects(const Path& folder);

} // namespace drovana::bake
