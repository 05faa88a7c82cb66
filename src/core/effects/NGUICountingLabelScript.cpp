/*
 * Raises a counter by one each frame, shows it in the label, and can bounce the node's scale once
 * the target is met.
 */
#include "core/effects/NGUICountingLabelScript.h"

#include "engine/scene/Node.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace drovana {
namespace {

constexpr int kFinished = 99'999'999;
constexpr float kBounceScale = 2;
constexpr float kBounceTime = 1; // seconds

} // namespace

void NGUICountingLabelScript::onFrame() {
    if (count < endingValue) {
        ++count;
        show();
    }
    if (count != endingValue) return;
    // Moves count off endingValue, so the check above keeps the next frame from starting the
    // bounce again.
    count = kFinished;
    if (endingAnimation)
        scaleFrom(node(), vec3(kBounceScale), {.duration = kBounceTime, .ease = Ease::OutBounce});
}

void NGUICountingLabelScript::show() {
    if (auto* label = node().get<Label>()) label->text = toText(count);
}

} // namespace drovana
