/*
 * Opens the trophy screen and pays the prize of the running mode as the screen is created. The
 * mode is read again on closing, to decide whether the trophy itself must lead back to the menu.
 */
#include "menus/results/VictoryMenuListener.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "menus/Purse.h"
#include "modes/GameModeManager.h"
#include "platform/Preferences.h"

namespace drovana {

using GameMode = GameModeManager::GameMode;

void VictoryMenuListener::award(const std::function<void()>& storeFinishedRun) {
    // Must outlive the call that opens the screen, since the prize is paid in `onCreate` and has
    // to be saved with the finished run.
    const Preferences::Transaction transaction;
    storeFinishedRun();
    instantiate(DataHandler::instance->Menu_Victory);
}

void VictoryMenuListener::onCreate() {
    const DataHandler& hub = *DataHandler::instance;
    switch (GameModeManager::mode) {
        case GameMode::KNOCKOUT: return present("AMERICAN CHAMPION", hub.coinsToWinSuddenDeathTournament);
        case GameMode::WORLDCUP:
        case GameMode::QUARTERFINAL: return present("WORLDCUP WON", hub.coinsToWinCup);
        case GameMode::TOURNAMENT: return present("CLUB KING", hub.coinsEarntournamentWin);
        // Any other mode pays nothing and leaves the texts as they are.
        default: return;
    }
}

// The "x " is only for show: a prize of 500 reads "x 500" and adds 500 to the purse.
void VictoryMenuListener::present(const char* title, int prize) {
    text->text = title;
    winningPrize->text = "x " + toText(prize);
    Purse::earn(prize);
}

// The other competitions leave their end screen under the trophy.
void VictoryMenuListener::Destroy() {
    node().root().destroy();
    if (GameModeManager::mode != GameMode::WORLDCUP && GameModeManager::mode != GameMode::QUARTERFINAL)
        return;
    // The world cup modes leave for the menu from here, so the time has to run again first.
    Time::setScale(1);
    ControllerScript::LoadMenuScene();
}

} // namespace drovana
