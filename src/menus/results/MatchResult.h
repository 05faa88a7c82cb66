#pragma once

#include "core/GameStatsScript.h"

namespace drovana {

// A final score, seen from the player's side.
struct MatchResult {
    int own = 0;
    int opponent = 0;

    // Of the match that has just ended, whether it was played out or simulated.
    static MatchResult last() { return {GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals}; }

    bool isWin() const { return own > opponent; }
    bool isDraw() const { return own == opponent; }
    bool isLoss() const { return own < opponent; }
};

} // namespace drovana
