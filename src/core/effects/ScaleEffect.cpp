/*
 * Starts one scale tween when the component starts, or none when neither flag is set.
 */
#include "core/effects/ScaleEffect.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace drovana {
namespace {

constexpr float kPopTime = 0.6F; // seconds

} // namespace

void ScaleEffect::onStart() {
    if (!scalefromZero && !scalefromZero_y) return;
    // With both flags set, scalefromZero wins and scalefromZero_y changes nothing.
    const vec3 start = scalefromZero ? vec3(0) : withY(node().local.scale, 0);
    scaleFrom(node(), start, {.duration = kPopTime, .ease = Ease::OutBounce, .inRealTime = true});
}

} // namespace drovana
