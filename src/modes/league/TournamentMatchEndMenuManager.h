#pragma once

#include <vector>

#include "core/tournamentTeam.h"
#include "menus/results/MatchEndScreen.h"
#include "modes/Standings.h"

namespace drovana {

// The end of a league match. Opening it books the whole round, and after the last one it ends the league.
// Any other round can be taken back and replayed for a price.
class TournamentMatchEndMenuManager final : public MatchEndScreen {
public:
    using Teams = std::vector<tournamentTeam>;

    Ref<Node> nextMatchButton; // its child 0 is an arrow that keeps dropping onto it
    Ref<Node> restartButton;

    // The player's match against the hub's tournamentOppenentTeam, and those of all the other clubs.
    static void assigntournamentPoints(standings::Outcome outcome);
    static void assigntournamentPointsToOtherTeams();

    // All who share the highest points.
    static Teams TournamentWinners(Teams teams);

    static void nextMatchButtonClicked() { saveAndLeaveFor(MenuManager::MenuState::TOURNAMENT_MENU); }
    static void QuitMatchButtonClicked() { leaveFor(MenuManager::MenuState::MAIN_MENU); }
    static void QuitTournament() { QuitMatchButtonClicked(); }
    void restartButtonClicked();
    void AlertDialogDeductCoinsConfirmButonClicked();
    static void AlertDialogConfirmButtonClicked() { saveAndLeaveFor(MenuManager::MenuState::MAIN_MENU); }
    static void AlertDialogCancelButtonClicked() { YouLose(); }

private:
    void settle(MatchResult result) override;

    void payMatch(standings::Outcome outcome);
    void endLeague();
    void goOnToNextRound();

    static void FindWinner();
    static void YouWon();
    static void YouLose();
    static void saveAndLeaveFor(MenuManager::MenuState menu);

    Teams tableBeforeMatch;
    int matchNumberBeforeMatch = 0;
};

} // namespace drovana
