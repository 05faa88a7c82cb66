/*
 * Saves and loads the standings of the club league and of the four world-cup stages, each list in
 * its own file. Saving writes the list it is handed, while loading fills the matching list of
 * DataHandler and passes along a test that tells whether a row is possible under the competition's
 * rules. The match totals and points come from the hub, so it must exist before any load.
 */
#include "core/GameStorage.h"

#include <algorithm>

#include "core/DataHandler.h"
#include "core/save/ListFile.h"
#include "modes/Standings.h"

namespace drovana {
namespace {

// Each name is shared by one save and one load; renaming a file leaves lists stored under the old
// name unread.
constexpr std::string_view kLeagueFile = "playerInfo.dat";
constexpr std::string_view kGroupsFile = "wcTeamInfo.dat";
constexpr std::string_view kQuarterFinalsFile = "wcSuper8TeamInfo.dat";
constexpr std::string_view kSemiFinalsFile = "wcSFTeamInfo.dat";
constexpr std::string_view kFinalFile = "wcfinalTeamInfo.dat";

// Within what `matches` matches of a competition can give a row, so that counting more of them cannot
// overflow.
std::function<bool(const tournamentTeam&)> reachableIn(int matches, standings::Points points) {
    // Taking the smallest and largest award keeps the limits right even if a loss were worth more
    // than a draw.
    const std::pair range = std::minmax({points.win, points.draw, points.loss});
    const int fewest = range.first;
    const int most = range.second;
    return [=](const tournamentTeam& row) {
        const auto isCount = [&](int count) { return count >= 0 && count <= matches; };
        // With 3 matches at 2, 1 and 0 points, a row may hold 0 to 6 points; 7 points or 4 wins
        // fail. The single counts are tested before played() is called.
        return isCount(row.win) && isCount(row.lose) && isCount(row.draw) && isCount(row.played()) &&
               row.pointss >= fewest * matches && row.pointss <= most * matches;
    };
}

std::function<bool(const tournamentTeam&)> reachableInLeague() {
    const DataHandler& hub = *DataHandler::instance;
    return reachableIn(
        hub.tournamentTotalMatches,
        {hub.tournamentMatchWinPoints, hub.tournamentMatchDrawPoints, hub.tournamentMatchLosePoints});
}

// The knock-out lists use this test too, so their rows must also stay within the group-stage
// limits.
std::function<bool(const tournamentTeam&)> reachableInWorldCup() {
    const DataHandler& hub = *DataHandler::instance;
    return reachableIn(hub.wcTotalMatches,
                       {hub.wcMatchWinPoints, hub.wcMatchDrawPoints, hub.wcMatchLosePoints});
}

} // namespace

void GameStorage::Save(const Teams& tournamentTeams) {
    saveList(kLeagueFile, tournamentTeams);
}

void GameStorage::Load() {
    loadList(kLeagueFile, DataHandler::tournamentPlayingTeams, reachableInLeague());
}

void GameStorage::wcSave(const Teams& wcTeams) {
    saveList(kGroupsFile, wcTeams);
}

void GameStorage::wcLoad() {
    loadList(kGroupsFile, DataHandler::instance->wcPlayingTeams, reachableInWorldCup());
}

void GameStorage::wcS8Save(const Teams& wcSuper8Teams) {
    saveList(kQuarterFinalsFile, wcSuper8Teams);
}

void GameStorage::wcS8Load() {
    loadList(kQuarterFinalsFile, DataHandler::instance->wcKOTeams, reachableInWorldCup());
}

void GameStorage::wcS4Save(const Teams& wcSFTeams) {
    saveList(kSemiFinalsFile, wcSFTeams);
}

// Counterpart of wcS4Save, despite the different naming: both use the semi-finals file.
void GameStorage::wcSFLoad() {
    loadList(kSemiFinalsFile, DataHandler::instance->wcSFTeams, reachableInWorldCup());
}

void GameStorage::wcFinalSave(const Teams& wcFinalTeams) {
    saveList(kFinalFile, wcFinalTeams);
}

void GameStorage::wcFinalLoad() {
    loadList(kFinalFile, DataHandler::instance->wcFinalTeams, reachableInWorldCup());
}

} // namespace drovana
