/*
 * Books league results by creating the match-end screen with chosen goals, then checks the table,
 * the match number and the coins. The table is one static list shared by the menus, the end screen
 * and the tests, and it has to be drawn before a result can be booked. SetUp does that by going
 * through the league menu up to the versus screen. Tests of saving load the stored values again,
 * so that a right value in memory alone is not enough.
 */
#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/GameStatsScript.h"
#include "core/SceneNames.h"
#include "engine/ui/Label.h"
#include "modes/StandingsTable.h"
#include "modes/league/TournamentLevelsMenuManager.h"
#include "platform/Preferences.h"
#include "support/FrontEndTest.h"

namespace drovana {
namespace {

class LeagueTest : public FrontEndTest {
protected:
    // At the versus screen of the first match.
    void SetUp() override {
        // This is SetUp and not a constructor because the ASSERT macros return from the function,
        // which a constructor does not allow.
        jumpToMainMenu();
        ASSERT_TRUE(driver.open("Menu_TornamentLevel"));
        ASSERT_TRUE(press("nextButtonClicked"));
        // With no coins at the start, each later balance shows directly what a result paid.
        BasketBallConstants::updateCoins(0);
    }

    static DataHandler& hub() { return *DataHandler::instance; }
    static std::vector<tournamentTeam>& table() { return DataHandler::tournamentPlayingTeams; }
    static tournamentTeam& rowOf(const std::string& team) {
        // The team must be in the table, as the result of the search is used unchecked. The
        // reference holds until the table is cleared or drawn again.
        return *std::ranges::find(table(), team, &tournamentTeam::name);
    }

    static void endMatch(int own, int opponent) {
        GameStatsScript::ownTeamGoals = own;
        GameStatsScript::otherTeamGoals = opponent;
        instantiate(hub().Menu_MatchEnd_Tournament);
    }
};

TEST_F(LeagueTest, AClubIsNeverDrawnAgainstItself) {
    for (const std::string& club : ControllerScript::LeagueTeams) {
        hub().mySelectedTeam = club;
        table().clear();
        TournamentLevelsMenuManager::tournamentRandomTeamSelection();
        EXPECT_EQ(table().size(), 10U);
        // Exactly one row means that the own club takes part and was not drawn a second time as an
        // opponent.
        EXPECT_EQ(std::ranges::count(table(), club, &tournamentTeam::name), 1);
    }
}

TEST_F(LeagueTest, ADrawIsBookedForEveryClubAndTheLeaderIsShownOnTop) {
    endMatch(4, 4);
    EXPECT_EQ(BasketBallConstants::getCoins(), 10);
    EXPECT_EQ(rowOf(hub().mySelectedTeam).pointss, 1);
    EXPECT_EQ(rowOf(ControllerScript::team2Name).pointss, 1);
    for (const tournamentTeam& team : table()) EXPECT_EQ(team.played(), 1) << team.name;

    ASSERT_TRUE(pressInTurn({"okclicked", "nextMatchButtonClicked"}));
    ASSERT_TRUE(shows("MATCH # :1"));
    const auto& rows = findComponent<StandingsTable>()->rows;
    // A win is worth 2 points, so the winners of the other matches stand above the own club with
    // its 1. The top row has 2 just when the rows are sorted by points.
    EXPECT_EQ(rows.front().points->text, "2");
    EXPECT_EQ(rows.back().points->text, "0");
}

TEST_F(LeagueTest, AReplayTakesTheRoundBackOnceItIsPaidFor) {
    // A copy, since the result below changes the shared table in place.
    const std::vector<tournamentTeam> before = table();
    BasketBallConstants::updateCoins(99);
    endMatch(2, 9);
    ASSERT_TRUE(pressInTurn({"okclicked", "restartButtonClicked", "okButtonClicked"}));
    ASSERT_TRUE(reaches("Menu_CoinAlert"));
    // One coin is missing for the replay, so the round must stay booked until the price of 100 can
    // be paid.
    EXPECT_EQ(hub().tournamentMatchNumber, 1);

    BasketBallConstants::updateCoins(100);
    ASSERT_TRUE(pressInTurn({"CancelButtonClicked", "restartButtonClicked", "okButtonClicked"}));
    ASSERT_TRUE(reachesScene(scenes::kArena));
    // Loading replaces what is in memory, so the comparison shows that the round was also taken
    // back in the saved data.
    BasketBallConstants::LoadtournamentStaticVariablesValue();
    EXPECT_EQ(table(), before);
    EXPECT_EQ(hub().tournamentMatchNumber, 0);
    EXPECT_EQ(BasketBallConstants::getCoins(), 0);
}

TEST_F(LeagueTest, SharingTheHighestPointsWinsTheTitle) {
    hub().tournamentMatchNumber = 8;
    rowOf(hub().mySelectedTeam).pointss = 12;
    // The win below adds 2 points to the own 12, which levels with these 14. The 7 wins on the
    // next line account for the 14 at 2 points each.
    rowOf(ControllerScript::team2Name).pointss = 14;
    rowOf(ControllerScript::team2Name).win = 7;
    endMatch(9, 2);
    EXPECT_TRUE(shows("CLUB KING"));
    EXPECT_EQ(BasketBallConstants::getCoins(), 20 + 200);
}

TEST_F(LeagueTest, TheTableTellsTheMatchNumberAfterASaveThatWasCutShort) {
    endMatch(9, 2);
    for (const int staleNumber : {0, 2}) { // of a result, and of a replay
        Preferences::setInt("tournamentMatchNumber", staleNumber);
        BasketBallConstants::LoadtournamentStaticVariablesValue();
        // Each club has one match in the saved table, and that outranks the stored number, whether
        // it lags behind at 0 or runs ahead at 2.
        EXPECT_EQ(hub().tournamentMatchNumber, 1);
    }
}

} // namespace
} // namespace drovana
