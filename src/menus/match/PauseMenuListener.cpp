/*
 * Stops game time, hides the joystick and plays the menu music while the menu is open; unpause
 * reverses the first two. Resuming removes the menu, restarting loads the match or the shooting
 * scene, and ending picks its way out by the game mode. The menu state is set before the menu
 * scene is asked for.
 */
#include "menus/match/PauseMenuListener.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "match/Modes.h"
#include "match/Tags.h"
#include "menus/MenuManager.h"
#include "modes/worldcup/wcEndMatchSummary.h"
#include "platform/Log.h"
#include "platform/services/Analytics.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

constexpr const char* kConfirmationLine = "onclick Event recieved in button listener";

void click() {
    SoundManager::instance->playEffect(SoundManager::instance->buttonclick);
}

void leaveForMainMenu() {
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    ControllerScript::LoadMenuScene();
}

} // namespace

void PauseMenuListener::onCreate() {
    if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
    SoundManager::instance->playMenuBgMusic();
    restartButton->interactable = modes::isQuickMatch();

    // The reference is kept because unpause has to show the same node again. It may be null, which
    // the later uses check for.
    mobileJoystick = findWithTag(tags::kJoystick);
    if (mobileJoystick) mobileJoystick->setActive(false);
    Time::setScale(0);
    showSoundStatus();
}

void PauseMenuListener::showSoundStatus() {
    musicStatus->sprite = ControllerScript::isSoundOn() ? on : off;
}

void PauseMenuListener::unpause() {
    Time::setScale(1);
    if (mobileJoystick) mobileJoystick->setActive(true);
}

void PauseMenuListener::ResumeButtonClicked() {
    click();
    unpause();
    // Replaces the menu music that onCreate started.
    SoundManager::instance->playinGameBgMusic();
    node().root().destroy();
}

void PauseMenuListener::MusicStatus() {
    click();
    // The setting changes before the icon is drawn, since showSoundStatus reads it back.
    ControllerScript::toggleSoundOnOff(!ControllerScript::isSoundOn());
    showSoundStatus();
}

void PauseMenuListener::RestartButtonClicked() {
    click();
    unpause();
    // The joystick tells the two games apart: without one, this is the shooting game, which has
    // its own scene.
    if (mobileJoystick) return ControllerScript::LoadGamePlayScene();
    ControllerScript::loadShootingScene();
}

void PauseMenuListener::EndMatchButtonClicked() {
    using enum GameModeManager::GameMode;
    click();
    // Sent before the switch, so the event is recorded whichever way out the mode takes. The key
    // separates first-time users from the others, with a count of 1.
    Analytics::customEvent("Pause Quit Match",
                           {{BasketBallConstants::isUserPlayingFirstTime() ? "firstTime" : "others", 1}});
    // A knockout or tournament run is saved so that it can go on later, a world cup match is given
    // up, and the first five modes have nothing to save here.
    switch (GameModeManager::mode) {
        case QUICK_MATCH:
        case WORLDMAP:
        case TRAINING:
        case STORY:
        case CHALLENGES:
            unpause();
            leaveForMainMenu();
            break;
        case KNOCKOUT: AlertDialogConfirmButtonClicked(); break;
        case TOURNAMENT: AlertDialogtournamentConfirmButtonClicked(); break;
        case WORLDCUP:
        case QUARTERFINAL: forfeitWorldCupMatch(); break;
        default: break;
    }
}

void PauseMenuListener::forfeitWorldCupMatch() {
    unpause();
    // The loss is settled before the menu scene is asked for.
    wcEndMatchSummary::forfeit();
    leaveForMainMenu();
    node().root().destroy();
}

void PauseMenuListener::AlertDialogConfirmButtonClicked() {
    Log::info(kConfirmationLine);
    // Saved before the scene changes, while the run's static values still stand as the match left
    // them.
    BasketBallConstants::SaveKnockoutStaticVariablesValue();
    leaveForMainMenu();
}

void PauseMenuListener::AlertDialogtournamentConfirmButtonClicked() {
    Log::info(kConfirmationLine);
    BasketBallConstants::SavetournamentStaticVariablesValue();
    leaveForMainMenu();
}

void PauseMenuListener::AlertDialogCancelButtonClicked() {
    BasketBallConstants::KnockoutQuitAndResetStaticVariables();
    leaveForMainMenu();
}

void PauseMenuListener::AlertDialogtournamentCancelButtonClicked() {
    BasketBallConstants::tournamentQuitAndResetStaticVariables();
    leaveForMainMenu();
}

} // namespace drovana
