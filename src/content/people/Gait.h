#pragma once

#include "content/people/Stance.h"

namespace drovana {

// A moment of walking or running at `pace` units a second, backwards when that is negative. Two steps take
// `period` seconds at any pace, and a planted foot moves back exactly as fast as the figure moves on.
Stance gaitAt(float time, float pace, float period);

} // namespace drovana
