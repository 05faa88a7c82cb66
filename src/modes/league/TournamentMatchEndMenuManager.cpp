/*
 * Books a finished league round and decides whether the league goes on. settle pays the player,
 * copies the table and the match number, books the player's match and then those of the other
 * clubs, and sorts the rows. It then either advances the count and saves, or looks for the winner.
 * The copies are what a paid replay puts back, so they must be taken before any points are booked.
 */
#include "modes/league/TournamentMatchEndMenuManager.h"

#include <algorithm>

#include "core/AchievementManager.h"
#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "menus/Purse.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "menus/dialogs/ToastDialogManager.h"
#include "menus/results/VictoryMenuListener.h"

namespace drovana {

using standings::Outcome;

namespace {

constexpr float kArrowDrop = 73; // units

std::vector<tournamentTeam>& table() {
    return DataHandler::tournamentPlayingTeams;
}

standings::Points leaguePoints() {
    return {hub().tournamentMatchWinPoints, hub().tournamentMatchDrawPoints, hub().tournamentMatchLosePoints};
}

} // namespace

void TournamentMatchEndMenuManager::settle(MatchResult result) {
    const Outcome outcome = result.isWin() ? Outcome::Win : result.isDraw() ? Outcome::Draw : Outcome::Loss;
    isPlayerWonMatch = result.isWin();
    payMatch(outcome);

    tableBeforeMatch = table();
    matchNumberBeforeMatch = hub().tournamentMatchNumber;
    assigntournamentPoints(outcome);
    assigntournamentPointsToOtherTeams();
    // The rows go from the fewest points to the most, and equal ones keep their order. The pairing
    // of the other clubs in the next round builds on this.
    std::ranges::stable_sort(table(), {}, &tournamentTeam::pointss);

    // The count starts at 0, so in a league of nine matches the one played at count 8 is the last.
    if (hub().tournamentMatchNumber + 1 == hub().tournamentTotalMatches) {
        endLeague();
    } else {
        goOnToNextRound();
    }
}

void TournamentMatchEndMenuManager::payMatch(Outcome outcome) {
    switch (outcome) {
        case Outcome::Win: return pay(hub().coinsEarntournamentMatchWin);
        case Outcome::Draw: return pay(hub().coinsEarntournamentMatchDraw);
        case Outcome::Loss: giveReward(); return pay(hub().coinsEarntournamentMatchLose);
    }
}

void TournamentMatchEndMenuManager::assigntournamentPoints(Outcome outcome) {
    const auto own = std::ranges::find(table(), hub().mySelectedTeam, &tournamentTeam::name);
    const auto opponent = std::ranges::find(table(), hub().tournamentOppenentTeam, &tournamentTeam::name);
    // If either name is missing from the table, the match is not booked at all.
    if (own != table().end() && opponent != table().end())
        standings::bookMatch(*own, *opponent, outcome, leaguePoints());
}

// Neighbours in the list meet, and the first of them, who is never ahead on points, loses or draws.
void TournamentMatchEndMenuManager::assigntournamentPointsToOtherTeams() {
    std::vector<tournamentTeam*> others;
    for (tournamentTeam& team : table()) {
        if (team.name != hub().mySelectedTeam && team.name != hub().tournamentOppenentTeam)
            others.push_back(&team);
    }
    // Ten rows without the two that have just played leave eight, which meet as 0 and 1, 2 and 3,
    // and so on. With an odd number the last club has no partner and books its result alone.
    for (std::size_t first = 0; first < others.size(); first += 2) {
        const Outcome outcome = Random::integer(0, 2) == 0 ? Outcome::Loss : Outcome::Draw;
        if (first + 1 < others.size()) {
            standings::bookMatch(*others[first], *others[first + 1], outcome, leaguePoints());
        } else {
            standings::book(*others[first], outcome, leaguePoints());
        }
    }
}

void TournamentMatchEndMenuManager::goOnToNextRound() {
    // The count goes up before the save, so that a league loaded later resumes with the next
    // round.
    ++hub().tournamentMatchNumber;
    BasketBallConstants::SavetournamentStaticVariablesValue();
    moveFrom(nextMatchButton->child(0), {0, kArrowDrop, 0},
             {.duration = 1, .loop = Tween::Loop::Repeat, .inRealTime = true});
}

void TournamentMatchEndMenuManager::endLeague() {
    // With both buttons gone, the last round can be neither continued nor replayed.
    nextMatchButton->destroy();
    restartButton->destroy();
    FindWinner();
}

void TournamentMatchEndMenuManager::FindWinner() {
    // A shared first place is enough for the player to win. Otherwise the message names only the
    // last of those who share it.
    const Teams winners = TournamentWinners(table());
    if (std::ranges::count(winners, hub().mySelectedTeam, &tournamentTeam::name) > 0) return YouWon();

    // The end screen is gone before it can be read.
    if (!winners.empty())
        ToastDialogManager::message = "League over. " + winners.back().name + " take the title.";
    YouLose();
}

// Totals of 12, 15 and 15 leave the two clubs with 15. An empty table gives an empty list.
TournamentMatchEndMenuManager::Teams TournamentMatchEndMenuManager::TournamentWinners(Teams teams) {
    int highest = 0;
    for (const tournamentTeam& team : teams) highest = std::max(highest, team.pointss);
    std::erase_if(teams, [&](const tournamentTeam& team) { return team.pointss < highest; });
    return teams;
}

void TournamentMatchEndMenuManager::YouWon() {
    AchievementManager::unlockOnce(AchievementManager::AchievementNames::WINTOURNAMENT);
    VictoryMenuListener::award(BasketBallConstants::tournamentQuitAndResetStaticVariables);
}

void TournamentMatchEndMenuManager::YouLose() {
    BasketBallConstants::tournamentQuitAndResetStaticVariables();
    leaveFor(MenuManager::MenuState::MAIN_MENU);
}

void TournamentMatchEndMenuManager::saveAndLeaveFor(MenuManager::MenuState menu) {
    BasketBallConstants::SavetournamentStaticVariablesValue();
    leaveFor(menu);
}

void TournamentMatchEndMenuManager::restartButtonClicked() {
    Time::setScale(1);
    AlertDialogManager::ask(toText(hub().coinsToRestartKnockoutMatch) + " coins will be deduct ", *this,
                            &TournamentMatchEndMenuManager::AlertDialogDeductCoinsConfirmButonClicked);
}

void TournamentMatchEndMenuManager::AlertDialogDeductCoinsConfirmButonClicked() {
    // The dialog is shared, so the subscription ends here, or a later confirmation of another
    // question would start this purchase again.
    AlertDialogManager::AlertDialogConfirmButtonClicked.unsubscribe(*this);
    Purse::buy("Replay Match", hub().coinsToRestartKnockoutMatch, [this] {
        // The copy was made after the opponent had been marked as met, so that mark survives the
        // undo. Table and count go back together, before the replay, so that its result is booked
        // on the standings from before the match.
        table() = tableBeforeMatch;
        hub().tournamentMatchNumber = matchNumberBeforeMatch;
        BasketBallConstants::SavetournamentStaticVariablesValue();
        playAgain();
    });
}

} // namespace drovana
