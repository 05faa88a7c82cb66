/*
 * Shows the own team's flag and the sound state, and carries out the changes made on the settings
 * screen. Both resets share one alert and one confirm handler, so isKnockoutAlertDialog has to be
 * set before the question opens. The ways out set the MenuManager state and then hand the screen
 * over.
 */
#include "menus/home/SettingsMenuListener.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Picture.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/ScreenNames.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "menus/home/MainMenuListener.h"
#include "menus/onboarding/TutorGuideMenuManager.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace drovana {

void SettingsMenuListener::onCreate() {
    BasketBallConstants::loadMySelectedTeam();
    const DataHandler& hub = *DataHandler::instance;
    // A player with no team yet gets the question mark picture in place of a flag.
    selectedTeam->sprite = hub.myflag(hub.mySelectedTeam.empty() ? "with question mark" : hub.mySelectedTeam);
    showSound();
}

// The guide opens on the main menu, and leads on over the settings.
void SettingsMenuListener::onStart() {
    TutorGuideMenuManager::comeOver();
}

void SettingsMenuListener::onDestroy() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.unsubscribe(*this);
}

void SettingsMenuListener::MusicStatus() {
    // The picture is drawn from the stored state after the toggle, so the two cannot drift apart.
    ControllerScript::toggleSoundOnOff(!ControllerScript::isSoundOn());
    showSound();
}

void SettingsMenuListener::showSound() {
    musicStatus->sprite = ControllerScript::isSoundOn() ? on : off;
}

void SettingsMenuListener::ResetKnockout() {
    isKnockoutAlertDialog = true;
    askToReset("All your progress will be lost ? ");
}

void SettingsMenuListener::ResetTournament() {
    isKnockoutAlertDialog = false;
    askToReset("All your progress will be lost ?");
}

void SettingsMenuListener::askToReset(const char* question) {
    alertFromSettingsMenu = true;
    AlertDialogManager::ask(question, *this, &SettingsMenuListener::AlertDialogConfirmButtonClicked);
}

// The flag set by the last question decides which competition is reset. The transaction object
// lives to the end of the function and so spans the whole reset.
void SettingsMenuListener::AlertDialogConfirmButtonClicked() {
    const Preferences::Transaction reset;
    if (isKnockoutAlertDialog) {
        BasketBallConstants::SuddenDeathQuitAndResetStaticVariables();
    } else {
        BasketBallConstants::tournamentQuitAndResetStaticVariables();
    }
    MenuManager::state = MenuManager::MenuState::SETTING_MENU;
}

void SettingsMenuListener::ChangeTeam() {
    leaveForTeamScreen(DataHandler::instance->Menu_RegionTeamSelection);
}

void SettingsMenuListener::ChangeLogoAndUniform() {
    leaveForTeamScreen(screens::kTeamSelect);
}

void SettingsMenuListener::leaveForTeamScreen(const std::string& screen) {
    MenuManager::state = MenuManager::MenuState::TEAM_SELECTION_MENU;
    MenuManager::previousState = MenuManager::MenuState::SETTING_MENU;
    handOver(*this, screen);
    // The settings can lie above a main menu that is still open, which would otherwise remain
    // beside the team screen. When there is none, nothing more needs to go.
    if (Node* mainMenu = findWithTag(MainMenuListener::kTag)) mainMenu->destroy();
}

void SettingsMenuListener::CloseDialog() {
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    handOver(*this, DataHandler::instance->Menu_Main);
}

void SettingsMenuListener::OpenTutorial() {
    Log::info("titorial menus");
}

} // namespace drovana
