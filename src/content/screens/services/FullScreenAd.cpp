/*
 * Poses a full-screen ad for a given moment of its clip. Every value is computed from the elapsed
 * time alone and no state is kept between calls, so a skipped or repeated call causes no drift.
 */
#include "content/screens/services/FullScreenAd.h"

#include <algorithm>
#include <cmath>

#include "content/kit/Builder.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"

namespace drovana {
namespace {

constexpr float kEntranceTime = 0.6F; // seconds
constexpr float kLineInterval = 0.6F; // seconds
constexpr float kSlideDistance = 60;  // units
constexpr float kBobHeight = 10;      // units
constexpr float kTurnSpeed = 12;      // degrees a second
constexpr float kBobSpeed = 2.5F;     // radians a second

float entrance(Ease ease, float elapsed) {
    return applyEase(ease, std::clamp(elapsed / kEntranceTime, 0.0F, 1.0F));
}

} // namespace

void FullScreenAd::showProgress(float elapsed, float length) {
    rays->local.rotation = rotationAbout(kForward, kTurnSpeed * elapsed);
    exhibit->local.scale = vec3(entrance(Ease::OutBack, elapsed));
    exhibit->local.position.y = kBobHeight * std::sin(kBobSpeed * elapsed);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float arrived = entrance(Ease::OutCubic, elapsed - static_cast<float>(i) * kLineInterval);
        lines[i]->local.position.x = kSlideDistance * (1 - arrived);
        Builder(*lines[i]).opacity(arrived);
    }

    progress->setValue(elapsed / length);
    // Rounded up, so 4.2 s left shows 5, and 0 is not shown while the clip still runs.
    countdown->text = toText(static_cast<int>(std::ceil(length - elapsed)));
    waiting->setActive(elapsed < length);
    earned->setActive(elapsed >= length);
}

void FullScreenAd::closeAd() {
    if (onClose) onClose();
    node().destroy();
}

} // namespace drovana
