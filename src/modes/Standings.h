#pragma once

// The arithmetic of a league or group table.

#include <span>
#include <vector>

#include "core/tournamentTeam.h"

namespace drovana::standings {

enum class Outcome { Loss, Draw, Win };

// What a competition gives for each outcome.
struct Points {
    int win;
    int draw;
    int loss;
};

// Counts one match in a team's row.
void book(tournamentTeam& team, Outcome outcome, Points points);

// Counts one match in the rows of both teams. The outcome is the first team's.
void bookMatch(tournamentTeam& first, tournamentTeam& second, Outcome outcome, Points points);

// A copy with the best team first: by points, then by wins, then in the order given.
std::vector<tournamentTeam> ranked(std::span<const tournamentTeam> teams);

} // namespace drovana::standings
