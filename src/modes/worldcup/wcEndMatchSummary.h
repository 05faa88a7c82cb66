#pragma once

#include "menus/results/MatchEndScreen.h"
#include "modes/Standings.h"

namespace drovana {

// The end of a world-cup match, which is booked as the screen opens, in the same save as its coins. It can be
// replayed, for a price unless it was won, and the replay takes it back.
class wcEndMatchSummary final : public MatchEndScreen {
public:
    Ref<Label> goalsLabel;
    Ref<Node> nextMatchButton;

    // Books the running match as lost, and saves the run.
    static void forfeit();

    void nextMatchButtonClicked() { moveOn(MenuManager::MenuState::WORLDCUP_MENU); }
    void QuitMatchButtonClicked() { moveOn(MenuManager::MenuState::MAIN_MENU); }
    static void QuitTournament() { saveAndLeaveFor(MenuManager::MenuState::MAIN_MENU); }
    void restartButtonClicked() const;

private:
    using Outcome = standings::Outcome;

    void settle(MatchResult result) override;

    void payMatch();
    void moveOn(MenuManager::MenuState menu);
    static void saveAndLeaveFor(MenuManager::MenuState menu);

    static void bookKnockoutRound();
    static void bookGroupRound(Outcome outcome);
    static void assigntournamentPoints(Outcome outcome);
    static void assigntournamentPointsToOtherTeams();
    static void assigntournamentPointsToMyGroupTeams();

    Outcome outcome = Outcome::Loss;
};

} // namespace drovana
