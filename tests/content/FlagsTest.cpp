/*
 * Compares the team names in the game's tables with the names of the flag sprites.
 */
#include <algorithm>

#include "content/Flags.h"
#include "core/ControllerScript.h"
#include "modes/map/LevelSelectionManager.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

using FlagsTest = EngineTest;

TEST_F(FlagsTest, EveryTeamHasOneAndTheFallbackComesFirst) {
    const std::vector<Sprite> flags = allFlags();
    // On an empty list at() throws, which fails the test instead of reading past the end.
    EXPECT_EQ(flags.at(0).name, "Default");

    using Teams = ControllerScript;
    std::vector tables{Teams::AmericanTeams, Teams::OceanicTeams,         Teams::AfricanTeams,
                       Teams::EuropianTeams, Teams::AsianTeams,           Teams::LeagueTeams,
                       Teams::League2Teams,  Teams::getArrayOfClubTeams()};
    // The upper end is included: for a total of 5, maps 0 to 5 are asked for.
    for (int map = 0; map <= LevelSelectionManager::totalNumberOfMaps; ++map)
        tables.push_back(LevelSelectionManager::teamsForContinent(map));
    for (const auto& table : tables) {
        // A count of 0 is a missing flag and 2 a name used twice. A team in several tables is
        // merely checked again.
        for (const auto& team : table) EXPECT_EQ(std::ranges::count(flags, team, &Sprite::name), 1) << team;
    }
}

} // namespace
} // namespace drovana
