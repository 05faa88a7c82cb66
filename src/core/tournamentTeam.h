#pragma once

#include <string>
#include <utility>

namespace drovana {

// One row of a league or world-cup table.
struct tournamentTeam {
    tournamentTeam() = default;
    tournamentTeam(std::string name, int points, int matchNumber, bool playing = false, int win = 0,
                   int lose = 0, int draw = 0, bool alreadyPlayedWithHost = false)
        : name(std::move(name)),
          pointss(points),
          matchNumber(matchNumber),
          win(win),
          lose(lose),
          draw(draw),
          playing(playing),
          alreadyPlayedWithHost(alreadyPlayedWithHost) {}

    bool operator==(const tournamentTeam&) const = default;

    int played() const { return win + draw + lose; }

    std::string name;
    int pointss = 0;
    int matchNumber = 0; // given when the row is made
    int win = 0;
    int lose = 0;
    int draw = 0;
    bool playing = false;               // plays the current match
    bool alreadyPlayedWithHost = false; // has met the player's team
};

} // namespace drovana
