/*
 * Shows the outcome of the final with its prize, and pays that prize unless it is already marked
 * as paid. Both buttons save the run and remove the dialog through the base class before they load
 * the menu scene, differing only in the menu they open.
 */
#include "modes/worldcup/wcFinalDialogue.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "menus/MenuManager.h"
#include "menus/Purse.h"
#include "modes/worldcup/WorldCup.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

void returnTo(MenuManager::MenuState menu) {
    // The clock may still be stopped from the end of the match.
    Time::setScale(1);
    MenuManager::state = menu;
    ControllerScript::LoadMenuScene();
}

} // namespace

void wcFinalDialogue::onCreate() {
    const DataHandler& hub = *DataHandler::instance;
    const bool won = ControllerScript::winningTeam == hub.mySelectedTeam;
    const int prize = won ? hub.coinsToWinCup : hub.coinsToLooseCup;
    const char* verdict = won ? "Congratulations.\nYou won the World Cup 2015\nWinning Prize: "
                              : "Bad Luck.\nYou lost the World Cup 2015\nRunnerUp Prize: ";
    present(verdict + toText(prize) + " Coins");
    if (worldcup::isPrizePaid()) return;

    // Spans the coins and the paid mark, which belong together.
    const Preferences::Transaction transaction;
    Purse::earn(prize);
    worldcup::markPrizePaid();
}

void wcFinalDialogue::okButtonClicked() {
    WorldCupDialog::closeButtonClicked();
    returnTo(MenuManager::MenuState::WORLDCUP_MENU);
}

void wcFinalDialogue::closeButtonClicked() {
    WorldCupDialog::closeButtonClicked();
    returnTo(MenuManager::MenuState::MAIN_MENU);
}

} // namespace drovana
