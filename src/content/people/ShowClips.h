#pragma once

#include "engine/animation/Clip.h"

namespace drovana {

// What players do in cut-scenes, with "stand" first.
const std::vector<ClipPtr>& athleteShowClips();

// "dance_1" to "dance_3", after "shake_pom_poms".
const std::vector<ClipPtr>& dancerClips();

} // namespace drovana
