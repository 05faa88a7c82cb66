#pragma once

#include "menus/results/MatchEndScreen.h"
#include "modes/Standings.h"

namespace drovana {

// The end of a world-cup match. A knock-out round is booked as the screen opens, and a group match when the
// player moves on; either can be replayed, for a price unless it was won.
class wcEndMatchSummary final : public MatchEndScreen {
public:
    Ref<Label> goalsLabel;
    Ref<Node> nextMatchButton;

    // Books the running match as lost, and saves the run.
    static void forfeit();

    void nextMatchButtonClicked() { moveOn(MenuManager::MenuState::WORLDCUP_MENU); }
    void QuitMatchButtonClicked() { moveOn(MenuManager::MenuState::MAIN_MENU); }
    void QuitTournament() const { bookAndLeaveFor(MenuManager::MenuState::MAIN_MENU); }
    void restartButtonClicked() const;

private:
    using Outcome = standings::Outcome;

    void settle(MatchResult result) override;

    void payMatch();
    void moveOn(MenuManager::MenuState menu);
    void bookAndLeaveFor(MenuManager::MenuState menu) const;

    static void bookKnockoutRound();
    static void bookGroupRound(Outcome outcome);
    static void assigntournamentPoints(Outcome outcome);
    static void assigntournamentPointsToOtherTeams();
    static void assigntournamentPointsToMyGroupTeams();

    Outcome outcome = Outcome::Loss;
};

} // namespace drovana
