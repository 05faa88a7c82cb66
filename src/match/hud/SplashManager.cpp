/*
 * Choosing the number and showing it are separate steps: changeState sets which graphic is active,
 * and doSplash animates the panel that holds it.
 */
#include "match/hud/SplashManager.h"

#include "engine/tween/Tween.h"

namespace drovana {
namespace {

// Seconds.
constexpr float kBounceTime = 1;
constexpr float kGraphicTime = 3;
constexpr float kPanelTime = 5;

} // namespace

void SplashManager::changeState(SplashState target) {
    two->setActive(target == SplashState::TWO);
    three->setActive(target == SplashState::THREE);
    state = target;
}

void SplashManager::doSplash() {
    // Starts from nothing, so that a repeated splash bounces in again.
    splashPanel->local.scale = vec3(0);
    bgImage->setActive(true);
    scaleTo(*splashPanel, vec3(1), {.duration = kBounceTime, .ease = Ease::OutBounce, .inRealTime = true});
    // With no duration this is a jump back to zero scale, due five seconds after the start, while
    // the graphics are timed to go after three.
    scaleTo(*splashPanel, vec3(0),
            {.duration = 0, .delay = kPanelTime, .ease = Ease::Linear, .inRealTime = true});
    after(kGraphicTime, &SplashManager::turnOffSplash);
}

void SplashManager::turnOffSplash() {
    two->setActive(false);
    three->setActive(false);
    bgImage->setActive(false);
}

} // namespace drovana
