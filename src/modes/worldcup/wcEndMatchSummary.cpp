/*
 * Turns the result of a match into coins, standings and cup progress, then leads to the next
 * screen. Settling takes the replay snapshot, pays, and books either a group round or a knockout
 * round. A group round also simulates the matches the player is not in, so that all four tables
 * advance together. A forfeit uses the same booking but neither pays nor takes a snapshot.
 */
#include "modes/worldcup/wcEndMatchSummary.h"

#include <array>

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/effects/NGUICountingLabelScript.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "modes/GameModeManager.h"
#include "modes/worldcup/WorldCup.h"
#include "platform/Log.h"

namespace drovana {

using namespace worldcup;
using enum standings::Outcome;

namespace {

// How a round goes for the four teams of a group that the player is not in. A coin picks one of two ways.
struct SimulatedRound {
    const char* logLine;
    std::array<std::array<standings::Outcome, kGroupSize>, 2> ways;
};

// Outcomes are listed by slot: in round 1, way 0 lets slots 0 and 2 win and slots 1 and 3 lose.
// Every way has as many wins as losses and an even number of draws, as two real matches would
// give.
constexpr std::array<SimulatedRound, 3> kSimulatedRounds{{
    {"Match: 1", {{{Win, Loss, Win, Loss}, {Draw, Draw, Loss, Win}}}},
    {"Match: 2", {{{Loss, Draw, Win, Draw}, {Win, Win, Loss, Loss}}}},
    {"Match:3", {{{Win, Win, Loss, Loss}, {Loss, Loss, Win, Win}}}},
}};

standings::Points groupPoints() {
    return {hub().wcMatchWinPoints, hub().wcMatchDrawPoints, hub().wcMatchLosePoints};
}

bool isKnockoutMatch() {
    return GameModeManager::mode == GameModeManager::GameMode::QUARTERFINAL;
}

// Must yield 0 or 1, because the result indexes the two ways of a round.
int tossCoin() {
    return Random::integer(0, 2);
}

} // namespace

void wcEndMatchSummary::forfeit() {
    ControllerScript::winningTeam = ControllerScript::team2Name;
    ControllerScript::matchDraw = false;
    if (areGroupsOver()) return bookKnockoutRound();
    bookGroupRound(Loss);
    save();
}

void wcEndMatchSummary::settle(MatchResult result) {
    goalsLabel->text = toText(result.own) + "-" + toText(result.opponent);
    outcome = result.isWin() ? Win : result.isDraw() ? Draw : Loss;
    // A drawn knockout match sends the player through, yet outcome stays Draw, so the coins are
    // those of a draw.
    isPlayerWonMatch = outcome == Win || (outcome == Draw && isKnockoutMatch());
    if (isPlayerWonMatch) ControllerScript::winningTeam = hub().mySelectedTeam;
    // Must come before the booking, which changes the rows and counters that a replay restores.
    rememberRunBeforeMatch();
    payMatch();

    // Asked before the match is counted, so the last group match still takes this branch.
    if (!areGroupsOver()) {
        bookGroupRound(outcome);
        save();
    } else if (isKnockoutMatch()) {
        bookKnockoutRound();
    } else {
        nextMatchButton->destroy();
    }
}

void wcEndMatchSummary::payMatch() {
    switch (outcome) {
        case Win:
            pay(hub().coinsEarnWCMatchWin);
            coinsEarn->node().add<NGUICountingLabelScript>().endingValue = hub().coinsEarnWCMatchWin;
            break;
        case Draw: pay(hub().coinsEarnWCMatchDraw); break;
        case Loss:
            coinsEarn->text = toText(hub().coinsEarnWCMatchLose);
            giveReward();
            break;
    }
}

// The game stays stopped behind the cup's end screen, or a simulated final would play on.
void wcEndMatchSummary::moveOn(MenuManager::MenuState menu) {
    if (isFinished()) {
        openEndScreen();
    } else {
        saveAndLeaveFor(menu);
    }
    node().root().destroy();
}

void wcEndMatchSummary::saveAndLeaveFor(MenuManager::MenuState menu) {
    save();
    leaveFor(menu);
}

void wcEndMatchSummary::restartButtonClicked() const {
    Time::setScale(1);
    // A knockout draw counts as won here and is replayed at once. A group draw, like a defeat,
    // goes to the dialog first.
    if (isPlayerWonMatch) {
        replayMatch();
    } else {
        instantiate(hub().Menu_wcLooseDialog);
    }
}

// Won or lost: after a defeat the bracket has the winner in the player's place.
void wcEndMatchSummary::bookKnockoutRound() {
    ++hub().wcknockoutMatch;
    save();
    Log::info("Saved: {}", hub().wcknockoutMatch);
}

// The order matters. For the first match the count is 0, so the rival is row 1; raised to 1, it
// then selects simulated round 0 and keeps slot 1 out of the group's other match.
void wcEndMatchSummary::bookGroupRound(Outcome outcome) {
    assigntournamentPoints(outcome);
    ++hub().wcMatchNumber;
    assigntournamentPointsToOtherTeams();
    assigntournamentPointsToMyGroupTeams();
}

void wcEndMatchSummary::assigntournamentPoints(Outcome outcome) {
    if (outcome == Win) Log::info("you win.");
    tournamentTeam& rival = groupRival();
    standings::bookMatch(hub().wcPlayingTeams.front(), rival, outcome, groupPoints());
    rival.alreadyPlayedWithHost = true;
}

void wcEndMatchSummary::assigntournamentPointsToOtherTeams() {
    const SimulatedRound& round = kSimulatedRounds.at(hub().wcMatchNumber - 1);
    // Starts at 1 because the player's group is booked separately. Each group tosses its own coin.
    for (int group = 1; group < kGroupCount; ++group) {
        Log::info("{}", round.logLine);
        const auto& outcomes = round.ways[tossCoin()];
        for (int slot = 0; slot < kGroupSize; ++slot)
            standings::book(hub().wcPlayingTeams[group * kGroupSize + slot], outcomes[slot], groupPoints());
    }
}

// The match has been counted by now, which makes its number the slot of the rival.
void wcEndMatchSummary::assigntournamentPointsToMyGroupTeams() {
    std::vector<tournamentTeam*> pair;
    for (int slot = 1; slot < kGroupSize; ++slot) {
        // Leaves exactly two teams while the count is 1 to 3: after match 2, slots 1 and 3 meet.
        // Their match is never drawn.
        if (slot != hub().wcMatchNumber) pair.push_back(&hub().wcPlayingTeams[slot]);
    }
    standings::bookMatch(*pair[0], *pair[1], tossCoin() == 1 ? Win : Loss, groupPoints());
}

} // namespace drovana
