#pragma once

#include "Job.h"

namespace drovana::bake {

// Plays x.score on the instruments of a General MIDI sound font. A loop becomes music/x.ogg within the
// asset folder, and a piece that is played once becomes sounds/x.ogg.
void bakeScore(Job& job, const Path& file, const Path& soundFont, const Path& assets);

} // namespace drovana::bake
