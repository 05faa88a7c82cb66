#pragma once

#include "engine/scene/Catalog.h"

namespace drovana {

// Adds every screen and object template of the game.
void addTemplates(Catalog& catalog);

} // namespace drovana
