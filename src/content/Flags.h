#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace drovana {

// Every flag and crest, each called by its team's name or country code, with the fallback first.
std::vector<Sprite> allFlags();

} // namespace drovana
