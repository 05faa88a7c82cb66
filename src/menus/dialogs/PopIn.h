#pragma once

#include "engine/tween/Tween.h"

namespace drovana {

// Grows a dialog's body out of nothing, whatever the time scale.
inline void popIn(Node& body, float seconds = 0.6F) {
    scaleFrom(body, vec3(0), {.duration = seconds, .inRealTime = true});
}

} // namespace drovana
