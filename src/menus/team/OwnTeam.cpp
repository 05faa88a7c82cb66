/*
 * Saves the named team as the player's own by its region and position, and ends the runs in
 * progress when the team changes. The selection is reloaded at the end, even if no region lists
 * the name.
 */
#include "menus/team/OwnTeam.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "menus/team/Regions.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

void endRuns() {
    BasketBallConstants::KnockoutQuitAndResetStaticVariables();
    BasketBallConstants::tournamentQuitAndResetStaticVariables();
    BasketBallConstants::SuddenDeathQuitAndResetStaticVariables();

    // A cup that has not begun keeps its paid entry.
    if (Preferences::isSet("wcSave")) BasketBallConstants::wcResetWithoutSceneLoad();
}

} // namespace

void chooseOwnTeam(std::string_view name) {
    for (const char* region : kRegionKeys) {
        const ControllerScript::Names& teams = ControllerScript::teamsOf(region);
        const auto team = std::ranges::find(teams, name);
        if (team == teams.end()) continue;

        const Preferences::Transaction change;
        // Choosing the present team again keeps its runs.
        if (name != ControllerScript::team1Name) endRuns();
        // Positions count from 0, so a region's third team is saved as 2.
        BasketBallConstants::saveMySelectedTeam(region, static_cast<int>(team - teams.begin()));
    }
    BasketBallConstants::loadMySelectedTeam();
}

} // namespace drovana
