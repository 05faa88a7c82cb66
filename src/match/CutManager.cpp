/*
 * Runs the shows as a state machine. changeState() clears the running scene and starts the next;
 * timed shows then pass through skip(), which picks the ending that fits the state. Celebrations
 * end in doSplash(), which goes back to OFF and hands the match on as SCORED, the entrance ends by
 * starting the game, and the round-up ends in skiper() with the summary menu.
 */
#include "match/CutManager.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "core/Singleton.h"
#include "core/SoundManager.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "match/InGameState.h"
#include "match/hud/HudManager.h"
#include "match/hud/SplashManager.h"
#include "platform/Log.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

using CutState = CutManager::CutState;

// Seconds.
constexpr float kCelebrationDelay = 4;
constexpr float kEntranceLength = 14.5F;
constexpr float kReadyLength = 4.1F;
// The round-up does not end after this time. Only then does the skip overlay appear, and the show
// stays until the button is pressed.
constexpr float kRoundUpLength = 11.5F;

// A cycle of five, in which CELEBRATION4 falls to the default and leads back to CHEERLEADERS. As
// celebrate starts at CHEERLEADERS, the first basket brings CELEBRATION1.
CutState celebrationAfter(CutState last) {
    switch (last) {
        case CutState::CHEERLEADERS: return CutState::CELEBRATION1;
        case CutState::CELEBRATION1: return CutState::CELEBRATION2;
        case CutState::CELEBRATION2: return CutState::CELEBRATION3;
        case CutState::CELEBRATION3: return CutState::CELEBRATION4;
        default: return CutState::CHEERLEADERS;
    }
}

void requestBanner() {
    if (AdController::instance) AdController::instance->ShowBannerAd();
}

} // namespace

void CutManager::onCreate() {
    if (claimInstance(instance, *this)) readyMenu->setActive(false);
}

void CutManager::onStart() {
    const DataHandler::Mode mode = DataHandler::instance->mode;
    if (mode == DataHandler::Mode::TRAINING || mode == DataHandler::Mode::CHALLENGES) {
        // These modes have no entrance. Changing to OFF is still needed, since it dresses the cast
        // and shows the controls.
        inGame->startGame();
        changeState(CutState::OFF);
    } else {
        changeState(CutState::ENTRANCE);
    }
}

void CutManager::changeState(CutState target) {
    dressCast();
    showControls(target == CutState::OFF || currentCutScene);
    if (currentCutScene) {
        CutHud->setActive(false);
        currentCutScene->destroy();
        currentCutScene = nullptr;
    }
    startShow(target);
    state = target;
}

void CutManager::dressCast() {
    const DataHandler& hub = *DataHandler::instance;
    kit->texture = (inGame->scoredbyPlayer ? hub.playerKit : hub.enemyKit)->texture;
    body->texture = bodyTexture[Random::integer(1, 6)];
}

void CutManager::showControls(bool show) {
    joyStick->setActive(show);
    ActionButton->setActive(show);
}

void CutManager::startShow(CutState show) {
    SoundManager& sound = *SoundManager::instance;
    switch (show) {
        case CutState::OFF: break;
        case CutState::CHEERLEADERS:
            // This show has no timer, so it needs the overlay at once: the button leads through
            // skip() to doSplash().
            CutHud->setActive(true);
            currentCutScene = instantiate(cheerleaders);
            break;
        case CutState::CELEBRATION1: playTimed(celebration_1); break;
        case CutState::CELEBRATION2: playTimed(celebration_2); break;
        case CutState::CELEBRATION3: playTimed(celebration_3); break;
        case CutState::CELEBRATION4: playTimed(celebration_4); break;
        case CutState::ENTRANCE:
            sound.stopAllEffects();
            sound.playEffect(sound.entrance);
            inGame->fullHud->setActive(false);
            playTimed(entrance);
            break;
        case CutState::ROUNDUP:
            inGame->fullHud->setActive(false);
            sound.playMenuBgMusic();
            playTimed(roundUp);
            break;
    }
}

void CutManager::playTimed(const TemplateName& show) {
    currentCutScene = instantiate(show);
    run(skip());
}

Routine CutManager::skip() {
    // playTimed() runs before changeState() has stored the new state. Without this frame's wait
    // the switch could see the old one and choose the wrong ending.
    co_await nextFrame();
    switch (state) {
        case CutState::OFF: break;
        case CutState::CHEERLEADERS: run(doSplash()); break;
        case CutState::CELEBRATION1: run(endCelebrationAfter(3.2F)); break;
        case CutState::CELEBRATION2: run(endCelebrationAfter(2.5F)); break;
        case CutState::CELEBRATION3: run(endCelebrationAfter(5)); break;
        case CutState::CELEBRATION4: run(endCelebrationAfter(3)); break;
        case CutState::ENTRANCE: run(finishEntrance()); break;
        case CutState::ROUNDUP:
            requestBanner();
            after(kRoundUpLength, [this] { CutHud->setActive(true); });
            break;
    }
}

Routine CutManager::endCelebrationAfter(float length) {
    co_await seconds(length);
    run(doSplash());
}

Routine CutManager::finishEntrance() {
    requestBanner();
    co_await seconds(kEntranceLength);
    // The scene goes now, but the state stays ENTRANCE while the ready menu is up, so isShowing()
    // holds until play begins, 14.5 + 4.1 = 18.6 seconds after the routine started.
    if (currentCutScene) currentCutScene->destroy();
    SoundManager::instance->stopAllEffects();
    SoundManager::instance->playinGameBgMusic();
    readyMenu->setActive(true);

    co_await seconds(kReadyLength);
    readyMenu->setActive(false);
    inGame->startGame();
    changeState(CutState::OFF);
}

void CutManager::skiper() {
    // The round-up cannot go through skip(), which would only start its overlay timer again.
    if (state != CutState::ROUNDUP) return run(skip());
    changeState(CutState::OFF);
    inGame->fullHud->setActive(true);
    instantiate(DataHandler::instance->Menu_Summary);
}

Routine CutManager::doCelebrate() {
    // The choice is stored, so that the next basket goes on from here in the cycle.
    celebrate = celebrationAfter(celebrate);
    HudManager::instance->splashScript->doSplash();
    co_await seconds(kCelebrationDelay);
    changeState(celebrate);
    SoundManager::instance->playMenuBgMusic();
}

Routine CutManager::doSplash() {
    SoundManager::instance->playinGameBgMusic();
    changeState(CutState::OFF);
    inGame->fullHud->setActive(true);

    co_await nextFrame();
    GoalAdScenario();
    // A finished match must stay GAMEOVER; SCORED would send it on towards another kick-off.
    if (inGame->state != InGameState::GameState::GAMEOVER) inGame->state = InGameState::GameState::SCORED;
}

// The user's first basket since the program started asks for a rating; every second one shows an ad.
void CutManager::GoalAdScenario() {
    if (!DataHandler::rateus && inGame->scoredbyPlayer) {
        DataHandler::rateus = true;
        if (inGame->goalCount_local == 1 && AdController::instance)
            AdController::instance->PromptRateMenu(true);
        // The basket that uses up the rating flag shows no ad, even if no prompt came up.
        return;
    }
    Log::info("GetGoalAdValue(): {}", BasketBallConstants::GetGoalAdValue());
    Log::info("GetGoalAdModNumber(): {}", BasketBallConstants::GetGoalAdModNumber());
    if (AdController::instance && inGame->scoredbyPlayer && inGame->goalCount_local % 2 == 0)
        AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
}

} // namespace drovana
