/*
 * Settles a finished run: conclude pays the coins and shows the score, and the buttons leave the
 * screen or start again. The score is read from Manager_Shooting::instance, so the manager must
 * still exist when conclude runs.
 */
#include "shooting/ShootingMatchEndListiner.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SoundManager.h"
#include "engine/time/Time.h"
#include "services/ads/AdController.h"
#include "shooting/Manager_Shooting.h"

namespace drovana {

void ShootingMatchEndListiner::conclude() {
    pay(DataHandler::instance->CoinsEarnQuickMatchWin);
    showPoints(*mygoalText, Manager_Shooting::instance->Score);
}

void ShootingMatchEndListiner::okclicked() {
    if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
    EndScreen::okclicked();
}

void ShootingMatchEndListiner::restartButtonClicked() {
    SoundManager::instance->playEffect(SoundManager::instance->buttonclick);
    // The new run loads at normal speed, whatever scale the last one left behind.
    Time::setScale(1);
    ControllerScript::loadShootingScene();
}

void ShootingMatchEndListiner::QuitMatchButtonClicked() {
    SoundManager::instance->playEffect(SoundManager::instance->buttonclick);
    leaveFor(MenuManager::MenuState::MAIN_MENU);
}

} // namespace drovana
