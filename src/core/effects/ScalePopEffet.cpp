/*
 * Starts a single looping scale tween and keeps no handle to it, so nothing here ends it.
 */
#include "core/effects/ScalePopEffet.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace drovana {

void ScalePopEffet::onStart() {
    const vec3 smallest{0.9F, 0.9F, 0};
    scaleFrom(node(), smallest,
              {.duration = timeofEffect, .loop = Tween::Loop::PingPong, .inRealTime = true});
}

} // namespace drovana
