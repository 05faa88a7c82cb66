#include "menus/results/MatchEndScreen.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/Purse.h"
#include "menus/ScreenNames.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "modes/GameModeManager.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

// Empty for a mode that has none.
TemplateName endScreenOf(GameModeManager::GameMode mode) {
    using enum GameModeManager::GameMode;
    const DataHandler& hub = *DataHandler::instance;
    switch (mode) {
        case QUICK_MATCH:
        case WORLDMAP:
        case STORY: return hub.Menu_MatchEnd_Quick;
        case KNOCKOUT: return hub.Menu_MatchEndMenu_Knockout;
        case TOURNAMENT: return hub.Menu_MatchEnd_Tournament;
        case WORLDCUP:
        case QUARTERFINAL: return screens::kWorldCupMatchEnd;
        default: return {};
    }
}

} // namespace

void MatchEndScreen::openForRunningMode() {
    if (sceneName() != scenes::kArena) {
        instantiate(DataHandler::instance->Menu_Versus);
        return;
    }
    if (const TemplateName screen = endScreenOf(GameModeManager::mode); !screen.empty()) instantiate(screen);
    if (Node* header = findWithTag(HeaderBarListener::kTag)) header->destroy();
}

void MatchEndScreen::onCreate() {
    reward->setActive(true);
    summary->setActive(false);
    Time::setScale(0);
    if (Node* bar = findWithTag(HeaderBarListener::kBarTag)) bar->root().setActive(false);

    const MatchResult result = MatchResult::last();
    showResult(result);
    const Preferences::Transaction transaction;
    settle(result);
}

void MatchEndScreen::showResult(MatchResult result) {
    const DataHandler& hub = *DataHandler::instance;
    myCountryText->text = hub.mySelectedTeam;
    enemyCountryText->text = ControllerScript::team2Name;
    myflag->sprite = hub.myflag(hub.mySelectedTeam);
    enemyflag->sprite = hub.myflag(ControllerScript::team2Name);
    mygoalText->text = toText(result.own) + " ppt";
    enemyGoalText->text = toText(result.opponent) + " ppt";
}

void MatchEndScreen::pay(int coins, const char* prefix) {
    coinsEarn->text = prefix + toText(coins);
    Purse::earn(coins);
}

void MatchEndScreen::okclicked() {
    reward->setActive(false);
    summary->setActive(true);
    ok->setActive(false);
    buttons->setActive(true);
}

void MatchEndScreen::giveReward() {
    reward->setActive(false);
    summary->setActive(true);
    ok->setActive(true);
    buttons->setActive(false);
}

void MatchEndScreen::leaveFor(MenuManager::MenuState menu) {
    Time::setScale(1);
    MenuManager::state = menu;
    ControllerScript::LoadMenuScene();
}

void MatchEndScreen::playAgain() {
    Time::setScale(1);
    ControllerScript::LoadGamePlayScene();
}

} // namespace drovana
