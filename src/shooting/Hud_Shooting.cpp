/*
 * Runs the shooting game's screen. While active, it sweeps the meter a step per frame, and the
 * shoot button passes the shot to Manager_Shooting. A player who has not shot before gets help:
 * time freezes when the meter enters the sweet spot, and a hand stays up until the button is
 * pressed.
 */
#include "shooting/Hud_Shooting.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "shooting/Aim.h"
#include "shooting/Manager_Shooting.h"

namespace drovana {
namespace {

// Seconds.
constexpr float kBounceTime = 1;
constexpr float kSplashTime = 3;

} // namespace

void Hud_Shooting::onFrame() {
    if (state != HUDSTATE::ACTIVE) return;
    // Comes before the sweep, so that a freeze holds the meter in the same frame. Rising from
    // below, it stops at 28, the first tenth inside the window.
    offerFirstShot();
    if (Time::scale() != 0) sweepMeter();
}

void Hud_Shooting::offerFirstShot() {
    const bool isDue = aim::kSweetSpot.holds(aim::tenthsOf(offsetSlider->value())) &&
                       !BasketBallConstants::hasPlayShootTitiorial();
    hand->setActive(isDue);
    if (!isDue) return;
    Time::setScale(0);
    shootbutton->setActive(true);
}

// A tenth a tick, counted in whole tenths: adding a tenth in floating point drifts off the windows' ends.
void Hud_Shooting::sweepMeter() {
    int tenths = aim::tenthsOf(offsetSlider->value());
    // A tick can step and turn at once. Going up from 59, it reaches 60, turns and is written as
    // 59; going down from 1, it is written as 0 and rises on the next tick.
    if (incraesing && tenths < aim::kMeterEnd) ++tenths;
    if (incraesing && tenths == aim::kMeterEnd) incraesing = false;
    if (!incraesing && tenths > 0) --tenths;
    if (!incraesing && tenths == 0) incraesing = true;
    offsetSlider->setValue(aim::valueOf(tenths));
}

void Hud_Shooting::onShoot() {
    // Undoes the freeze of the first-shot offer, without which the shot would begin in stopped
    // time.
    Time::setScale(1);
    if (!BasketBallConstants::hasPlayShootTitiorial()) {
        hand->setActive(false);
        // From here on isDue stays false, so the offer does not come back.
        BasketBallConstants::PlayedShootTitiorial();
    }
    Manager_Shooting::instance->ChangeState(Manager_Shooting::ShootingState::SHOOTING);
}

void Hud_Shooting::onPause() {
    // Stopped time means that a pause or the first-shot offer is already up, so no menu is opened
    // over it.
    if (Time::scale() > 0) instantiate(DataHandler::instance->Menu_Pause);
}

void Hud_Shooting::changeState(HUDSTATE target) {
    // This target is ignored: the button and the state stay as they were.
    if (target == HUDSTATE::off) return;
    shootbutton->setActive(target == HUDSTATE::ACTIVE);
    state = target;
}

void Hud_Shooting::updateScore() {
    // Raised before the labels are written: a score of 12 against a best of 10 shows 12 in both.
    raiseBestScore();
    Score->text = toText(Manager_Shooting::instance->Score);
    bestScore->text = toText(BasketBallConstants::getBestScore());
}

void Hud_Shooting::raiseBestScore() {
    const int score = Manager_Shooting::instance->Score;
    if (BasketBallConstants::getBestScore() < score) BasketBallConstants::updateBestScore(score);
}

void Hud_Shooting::updateLife(int lives) {
    life->text = toText(lives);
}

void Hud_Shooting::setupSplash(int points) {
    // Any other number of points hides both pictures.
    two->setActive(points == 2);
    three->setActive(points == 3);
    splashPanel->local.scale = vec3(0);
}

void Hud_Shooting::doSplash() {
    splashPanel->local.scale = vec3(0);
    scaleTo(*splashPanel, vec3(1), {.duration = kBounceTime, .ease = Ease::OutBounce, .inRealTime = true});
    // With no duration, this removes the panel in one step once the delay of 3 seconds is over,
    // well after the bounce of 1 second.
    scaleTo(*splashPanel, vec3(0), {.duration = 0, .delay = kSplashTime});
}

} // namespace drovana
