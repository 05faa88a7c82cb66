#include "menus/dialogs/HeaderBarListener.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/home/MainMenuListener.h"
#include "menus/onboarding/TutorGuideMenuManager.h"
#include "platform/services/Links.h"

namespace drovana {
namespace {

// The settings open over the main menu only, and not over one that a touch in this same tick has closed.
bool isOverMainMenu() {
    const Node* mainMenu = findWithTag(MainMenuListener::kTag);
    return mainMenu && !mainMenu->isBeingDestroyed();
}

} // namespace

void HeaderBarListener::refresh() {
    if (auto* header = findWithTag<HeaderBarListener>(kTag)) header->updateTeam();
}

void HeaderBarListener::onCreate() {
    BasketBallConstants::loadMySelectedTeam();
}

void HeaderBarListener::onStart() {
    Starter();
}

void HeaderBarListener::onFrame() {
    settingBtn->node().setActive(isOverMainMenu());
}

void HeaderBarListener::Starter() {
    BasketBallConstants::loadMySelectedTeam();
    const DataHandler& hub = *DataHandler::instance;
    NameLabel->text = hub.mySelectedTeam;
    if (!hub.mySelectedTeam.empty()) teamFlag->sprite = hub.myflag(hub.mySelectedTeam);
    coinsLabel->text = toText(BasketBallConstants::getCoins());
}

void HeaderBarListener::updateTeam() {
    Starter();
    teamFlag->sprite = DataHandler::instance->myflag(DataHandler::instance->mySelectedTeam);
}

// The bar lies above the settings too, so its button can be pressed again while they are open.
void HeaderBarListener::SettingsButtonClicked() {
    if (!isOverMainMenu() || settings) return;
    settings = instantiate(DataHandler::instance->Menu_Settings);
    TutorGuideMenuManager::moveTo(TutorGuideMenuManager::TutorGuideState::CHANGE_TEAM);
}

void HeaderBarListener::RateUsButtonClicked() {
    ControllerScript::userHasRatedApp();
    Links::openStorePage();
}

void HeaderBarListener::MoreGamesButtonClicked() {
    Links::openDeveloperPage();
}

} // namespace drovana
