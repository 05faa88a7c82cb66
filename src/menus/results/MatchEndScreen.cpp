/*
 * Chooses the screen that follows a match and fills in the part that match end screens share. In
 * the arena the running mode picks the template; elsewhere the versus screen opens. Once created,
 * the screen shows the rival and both scores, and then hands the result to the derived class to be
 * settled.
 */
#include "menus/results/MatchEndScreen.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/ScreenNames.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "modes/GameModeManager.h"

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
    // A mode without an end screen gets an empty name and opens nothing, but the header below is
    // removed all the same.
    if (const TemplateName screen = endScreenOf(GameModeManager::mode); !screen.empty()) instantiate(screen);
    if (Node* header = findWithTag(HeaderBarListener::kTag)) header->destroy();
}

void MatchEndScreen::conclude() {
    const MatchResult result = MatchResult::last();
    enemyCountryText->text = ControllerScript::team2Name;
    enemyflag->sprite = DataHandler::instance->myflag(ControllerScript::team2Name);
    showPoints(*mygoalText, result.own);
    showPoints(*enemyGoalText, result.opponent);
    // Runs inside the transaction that `EndScreen::onCreate` holds, so the coins and the progress
    // written here are saved together.
    settle(result);
}

void MatchEndScreen::playAgain() {
    // The end screen set the scale to 0, and the new match needs it back at 1.
    Time::setScale(1);
    ControllerScript::LoadGamePlayScene();
}

} // namespace drovana
