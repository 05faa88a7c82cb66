/*
 * Builds the ladder from two stored values, the current match number and whether the run is
 * unbroken, and sets up both teams for the next match. While the run lasts, the next button leads
 * to the versus screen. Once it is lost or won, that button asks to reset the tournament, and
 * confirming reloads the menu scene.
 */
#include "modes/knockout/SuddenDeathTournamentScript.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr int kStandIn = 0; // the team that takes the place of the player's own on the ladder

bool isRunBroken() {
    return hub().isSuddenMatchWinner != 1;
}

bool isRunWon() {
    // Winning the last match still raises the number, so with 10 matches a won run stands at 11.
    return !isRunBroken() && hub().suddenDeathMatchNumber > hub().suddenDeathTotalMatches;
}

// The ladder runs backwards through the American table. Matches count from 1.
int opponentOfMatch(int number) {
    const int team = hub().suddenDeathTotalMatches - number + 1;
    return ControllerScript::getTeamNameInt(team) == hub().mySelectedTeam ? kStandIn : team;
}

} // namespace

void SuddenDeathTournamentScript::onCreate() {
    // The opponents are numbered in the American table, so the region is set before their names
    // are looked up.
    hub().selectedContinent = "America";
    BasketBallConstants::LoadSuddenDeathTournament();
    // With nothing stored the run counts as unbroken, so a new player can start.
    hub().isSuddenMatchWinner = Preferences::getInt(kUnbrokenKey, 1);

    ControllerScript::team1Name = hub().mySelectedTeam;
    ControllerScript::team2 = opponentOfMatch(hub().suddenDeathMatchNumber);
    ControllerScript::team2Name = ControllerScript::getTeamNameInt(ControllerScript::team2);

    for (int slot = 0; slot < hub().suddenDeathTotalMatches; ++slot) showStep(slot);
    showStateOfRun();
}

void SuddenDeathTournamentScript::showStep(int slot) {
    // Slots count from 0 and matches from 1. At match 4, slots 0 to 2 are beaten, 3 is current and
    // the rest are locked. In a won run this lies past the last slot, so all are beaten and none
    // is current.
    const int reached = hub().suddenDeathMatchNumber - 1;
    const std::string team = ControllerScript::getTeamNameInt(opponentOfMatch(slot + 1));
    flags[slot]->sprite = hub().myflag(team);
    names[slot]->text = team;
    locked[slot]->setActive(slot > reached);
    current[slot]->setActive(slot == reached);
    beaten[slot]->setActive(slot < reached);
    lostTo[slot]->setActive(slot == reached && isRunBroken());
    if (slot <= reached && !isRunWon())
        scaleFrom(flags[slot]->node(), vec3(0),
                  {.duration = 0.6F, .ease = Ease::OutBounce, .inRealTime = true});
}

void SuddenDeathTournamentScript::showStateOfRun() {
    // A broken run is tested first; isRunWon() is false for it in any case.
    message->text = upperCase(isRunBroken() ? "YOU ARE KNOCKED OUT!"
                              : isRunWon()  ? "congratulations! you win the tournament."
                                            : "KNOCKOUT ALL TEAMS");
    // The current match is not yet won, so the teams knocked out are one fewer than its number.
    totalKOTeamsLabel->text = toText(hub().suddenDeathMatchNumber - 1);

    const bool isOver = isRunBroken() || isRunWon();
    playButton->setActive(!isOver);
    resetButton->setActive(isOver);
}

void SuddenDeathTournamentScript::backButtonClicked() {
    handOver(*this, hub().Menu_Main);
}

void SuddenDeathTournamentScript::nextButtonClicked() {
    if (!isRunBroken() && !isRunWon()) return handOver(*this, hub().Menu_Versus);
    AlertDialogManager::ask(
        isRunWon() ? "current tournament will be reset?" : "tournament lost. Reset current data?", *this,
        &SuddenDeathTournamentScript::AlertDialogConfirmButtonClicked);
}

void SuddenDeathTournamentScript::AlertDialogConfirmButtonClicked() {
    restartSuddenDeathTournament();
    AlertDialogManager::AlertDialogConfirmButtonClicked.unsubscribe(*this);
}

void SuddenDeathTournamentScript::restartSuddenDeathTournament() {
    // The reset comes before the scene is loaded again, so the menu starts from the cleared
    // tournament.
    BasketBallConstants::SuddenDeathQuitAndResetStaticVariables();
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    ControllerScript::LoadMenuScene();
}

} // namespace drovana
