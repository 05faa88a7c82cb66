#pragma once

// The shape of the world cup, and where the run that the hub holds stands in it.

#include "core/tournamentTeam.h"

namespace drovana::worldcup {

inline constexpr int kGroupCount = 4;
inline constexpr int kGroupSize = 4;      // the player's team is the first of the first group
inline constexpr int kKnockoutRounds = 3; // quarter-final, semi-final and final

inline constexpr const char* kPrizePaidKey = "wcPrizePaid";

bool areGroupsOver();

// The final has been played.
bool isFinished();

// The row of the team that the player meets in the coming or running group match.
tournamentTeam& groupRival();

// Opens the versus screen. The caller closes its own.
void meet(const std::string& opponent);

// The prize is paid once, when the end screen first opens.
bool isPrizePaid();
void markPrizePaid();

// The trophy after a won final, and the runner-up's dialog after a lost one.
void openEndScreen();

// The run, with the winner of its last match.
void save();
void load();

// Keeps the run as it stands before a match is booked, for a replay to go back to.
void rememberRunBeforeMatch();

// Goes back to before the match that has just ended, and loads the arena.
void replayMatch();

} // namespace drovana::worldcup
