#pragma once

#include <map>
#include <vector>

#include "drive/MatchScout.h"
#include "engine/math/Math.h"

namespace drovana {

// How even the matches of the soak were, by the opponents' strength level and over all of them.
class Balance {
public:
    // The level's accuracy and defence are those that the versus screen set for the match.
    void add(int level, vec2 accuracyAndDefence, const MatchRecord& record);

    // The table, with the figures that a fair contest should reach beside it.
    void print() const;

private:
    struct Tally {
        vec2 accuracyAndDefence{0};
        int matches = 0;
        int computerScored = 0; // matches in which the computer scored at all
        int userWins = 0;
        MatchRecord::Pair points{};
        std::vector<int> margins; // of the winner, or 0 for a draw
        int mostHandsInASecond = 0;
        float longestLull = 0;

        void add(const MatchRecord& record);
        void print(const char* name) const;
    };

    std::map<int, Tally> byLevel;
    Tally overall;
};

} // namespace drovana
