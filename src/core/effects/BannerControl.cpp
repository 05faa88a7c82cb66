/*
 * Scrolls the texture a quarter of its height at a time, resting between moves, in a routine that
 * runs without end.
 */
#include "core/effects/BannerControl.h"

#include <algorithm>

#include "core/effects/OwnMaterial.h"
#include "engine/time/Time.h"

namespace drovana {
namespace {

constexpr int kParts = 4;
constexpr float kShortestStay = 0.1F; // seconds
constexpr float kUsualStay = 10;      // seconds
constexpr float kScrollSpeed = 0.1F;  // texture heights a second

} // namespace

void BannerControl::onStart() {
    if (stayTime < kShortestStay) stayTime = kUsualStay;
    material = takeOwnMaterial(node());
    if (material) run(rotateParts());
}

Routine BannerControl::rotateParts() {
    co_await seconds(waitPeriod);
    for (int currentPart = 1;; currentPart = currentPart % kParts + 1) {
        // Counts one second short, as the pause after the scroll adds the last: a stayTime of 10
        // waits 9 seconds here and 1 there.
        for (int currentTime = 1; static_cast<float>(currentTime) < stayTime; ++currentTime)
            co_await seconds(1);
        co_await scrollTo(static_cast<float>(currentPart) / kParts);
        // Back to 0 after the fourth part; from 1, the next target of 0.25 would already be passed
        // and nothing would scroll.
        if (currentPart == kParts) material->textureOffset.y = 0;
        co_await seconds(1);
    }
}

Routine BannerControl::scrollTo(float target) {
    while (material->textureOffset.y < target) {
        // The step is capped at the target, so no overshoot builds up.
        material->textureOffset = {
            0, std::min(material->textureOffset.y + Time::delta() * kScrollSpeed, target)};
        co_await nextFrame();
    }
}

} // namespace drovana
