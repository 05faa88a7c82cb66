/*
 * Takes the shooting game from state to state: ChangeState does the entry work of a state and then
 * records it. IDLE_BALL sets up a shot, SHOOTING copies the meter's value into the ball's angle,
 * and SHOOT, asked for by the shot clip's event, throws the ball and ends in MOVING. After a
 * basket the ring asks for SCORED and later for IDLE_BALL again. The end of a run is decided on
 * entering IDLE_BALL, so a miss has to be taken off life before that call.
 */
#include "shooting/Manager_Shooting.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "core/SoundManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "match/DribbleBall.h"
#include "modes/GameModeManager.h"
#include "services/ads/AdController.h"
#include "shooting/Aim.h"
#include "shooting/Ball_Shooting.h"
#include "shooting/Hud_Shooting.h"
#include "shooting/Player_Shooting.h"

namespace drovana {
namespace {

using Animation = Player_Shooting::AnimationState;
using HudState = Hud_Shooting::HUDSTATE;

constexpr float kSlowMotion = 0.5F;

} // namespace

void Manager_Shooting::onCreate() {
    if (instance) return node().destroy();
    instance = this;

    // A restarted run plays on behind the loading screen, where it can still slow or stop the time.
    Time::setScale(1);
    if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
}

void Manager_Shooting::onStart() {
    if (AdController::instance) AdController::instance->ShowBannerAd();
    GameModeManager::mode = GameModeManager::GameMode::QUICK_MATCH;
    ChangeState(ShootingState::IDLE_BALL);
    SoundManager::instance->playinGameBgMusic();
    hud->shootbutton->setActive(BasketBallConstants::hasPlayShootTitiorial());
}

void Manager_Shooting::ChangeState(ShootingState target) {
    switch (target) {
        case ShootingState::OFF: return;
        case ShootingState::IDLE_BALL: setUpShot(); break;
        case ShootingState::SHOOTING: windUp(); break;
        // release sets state itself; breaking out here instead would write SHOOT over its MOVING.
        case ShootingState::SHOOT: return release();
        case ShootingState::MOVING:
        case ShootingState::SCORED: break;
    }
    state = target;
}

void Manager_Shooting::setUpShot() {
    slowCamera->setActive(false);
    hud->updateScore();
    hud->updateLife(life);
    player->setLocation();
    // Player_Shooting::onFrame ignores a ball with another owner, so this is what puts it back in
    // his hands.
    ball->Owner = player->node();

    // With no lives left the state still becomes IDLE_BALL, but the meter stays off and the end
    // menu opens.
    const bool isOver = life <= 0;
    player->changeAnimState(isOver ? Animation::IDLE : Animation::IDLE_BALL);
    hud->changeState(isOver ? HudState::CONTROLL_OFF : HudState::ACTIVE);
    if (isOver) instantiate(DataHandler::instance->Menu_MatchEnd_Shooting);
}

void Manager_Shooting::windUp() {
    player->changeAnimState(Animation::SHOOT);
    hud->changeState(HudState::CONTROLL_OFF);
    // Fixed before the ball leaves, since release and the ring both judge the shot by this angle.
    ball->angle = hud->offsetSlider->value();
}

void Manager_Shooting::release() {
    state = ShootingState::SHOOT;
    DribbleBall& inHand = *player->fake;
    inHand.fake = DribbleBall::FakeState::OFF;
    ball->node().setPosition(inHand.node().position());
    ball->node().setRotation(inHand.node().rotation());
    ball->throwBall();

    // A sweet-spot shot flies at half speed; on a basket, Ring_Shooting::score puts the scale back
    // to 1.
    const bool isPerfect = aim::kSweetSpot.holds(aim::tenthsOf(ball->angle));
    if (isPerfect) Time::setScale(kSlowMotion);
    slowCamera->setActive(isPerfect);
    state = ShootingState::MOVING;
}

} // namespace drovana
