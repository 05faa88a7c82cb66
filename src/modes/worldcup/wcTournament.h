#pragma once

#include <vector>

#include "core/TeamManagement.h"
#include "core/tournamentTeam.h"

namespace drovana {

// A run of rows out of a longer list: one group or one round of the world cup, or a part of the squad.
struct wcTournament {
    std::vector<tournamentTeam> wcTeams;
    std::vector<TeamManagement> listPlayers;

    // Both append the entries from `start` to `end`, which is included.
    void intialized(const std::vector<tournamentTeam>& arr, int start, int end) {
        append(wcTeams, arr, start, end);
    }
    void initialized(const std::vector<TeamManagement>& arr, int start, int end) {
        append(listPlayers, arr, start, end);
    }

private:
    template <class Row>
    static void append(std::vector<Row>& to, const std::vector<Row>& from, int start, int end) {
        for (int index = start; index <= end; ++index) to.push_back(from.at(index));
    }
};

} // namespace drovana
