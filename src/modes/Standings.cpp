/*
 * Adds match outcomes to team rows and sorts the rows into a table. Booking changes the rows it is
 * given, while ranking sorts a copy and leaves its input alone.
 */
#include "modes/Standings.h"

#include <algorithm>
#include <tuple>

namespace drovana::standings {
namespace {

Outcome opposite(Outcome outcome) {
    if (outcome == Outcome::Draw) return outcome;
    return outcome == Outcome::Win ? Outcome::Loss : Outcome::Win;
}

} // namespace

void book(tournamentTeam& team, Outcome outcome, Points points) {
    switch (outcome) {
        case Outcome::Win:
            team.pointss += points.win;
            ++team.win;
            break;
        case Outcome::Draw:
            team.pointss += points.draw;
            ++team.draw;
            break;
        case Outcome::Loss:
            team.pointss += points.loss;
            ++team.lose;
            break;
    }
}

// With points of 3, 1 and 0, a Loss gives the first team 0 and the second 3; a Draw gives both 1.
void bookMatch(tournamentTeam& first, tournamentTeam& second, Outcome outcome, Points points) {
    book(first, outcome, points);
    book(second, opposite(outcome), points);
}

std::vector<tournamentTeam> ranked(std::span<const tournamentTeam> teams) {
    std::vector<tournamentTeam> table(teams.begin(), teams.end());
    std::ranges::stable_sort(table, [](const tournamentTeam& a, const tournamentTeam& b) {
        // The comparison is reversed to put the highest first: 6 points with 2 wins stand above 6
        // points with 1.
        return std::tie(a.pointss, a.win) > std::tie(b.pointss, b.win);
    });
    return table;
}

} // namespace drovana::standings
