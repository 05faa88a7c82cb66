/*
 * Checks the player's stored progress: purse, items, choices, team strength, match counts,
 * achievements, advice and shop offers. Tests write through the game's setters or straight into
 * Preferences, then read through the getters, with a restart in between where the value has to
 * come from storage. Several feed in values outside the valid range and expect a default or the
 * nearest limit. The order of calls matters in the sequence tests, because the counters carry over
 * from one call to the next.
 */
#include <limits>
#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "core/AchievementManager.h"
#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/TeamManagementScript.h"
#include "modes/GameModeManager.h"
#include "support/HubTest.h"

namespace drovana {
namespace {

using Progress = BasketBallConstants;
using Achievement = AchievementManager::AchievementNames;
using ProgressTest = HubTest;

TEST_F(ProgressTest, ANewPlayerIsBrazilWithTwoHundredCoinsAndOneOfEachItem) {
    Progress::loadMySelectedTeam();
    EXPECT_EQ(hub().mySelectedTeam, "Brazil");
    EXPECT_EQ(Progress::getCoins(), 200);
    for (const char* item : {"KITS1", "BALL1", "ENVR1"}) EXPECT_TRUE(Progress::isItemUnlocked(item)) << item;
    // With one of each item owned, none of the three sets may count as complete.
    EXPECT_FALSE(Progress::isAllKitUnlocked() || Progress::isAllballUnlocked() ||
                 Progress::isAllEnvUnlocked());

    hub().unlockallKits();
    hub().unlockallBall();
    hub().unlockallEnvr();
    EXPECT_TRUE(Progress::isAllKitUnlocked() && Progress::isAllballUnlocked() &&
                Progress::isAllEnvUnlocked());
}

TEST_F(ProgressTest, StoredChoicesAreAppliedAtTheStartUnlessTheyLieOutsideTheirTables) {
    struct Choices {
        int team, kit, stadium, ball;
    };
    const auto expectAfterStoring = [&](Choices stored, const char* team, int kit, int stadium, int ball) {
        Progress::saveMySelectedTeam("Oceania", stored.team);
        Progress::setMyUniformTexture(stored.kit);
        Progress::setCurrentItem(Progress::enviorment, stored.stadium);
        Progress::setCurrentItem(Progress::ball, stored.ball);
        // Drops what is in memory, so the checks below see what was read back from storage.
        restart();
        Progress::loadMySelectedTeam();
        EXPECT_EQ(hub().mySelectedTeam, team);
        EXPECT_EQ(hub().currentPlayerKit, kit);
        EXPECT_EQ(hub().playerKit->texture, hub().kits[kit]);
        EXPECT_EQ(Progress::getCurrentItem(Progress::enviorment), stadium);
        EXPECT_EQ(hub().Ground->texture, hub().groundTextures[stadium]);
        EXPECT_EQ(Progress::getCurrentItem(Progress::ball), ball);
        EXPECT_EQ(hub().BallMaterial->texture, hub().ballTextures[ball]);
    };
    // The highest index that each table accepts; the next call stores one more in each.
    expectAfterStoring({4, 12, 3, 6}, "Australia", 12, 3, 6);
    // A choice out of range falls back to a default, not to the nearest entry: kit 13 reads as 1,
    // not 12.
    expectAfterStoring({5, 13, 4, 7}, "Brazil", 1, 1, 1);
    expectAfterStoring({-1, -1, -1, -1}, "Brazil", 1, 1, 1);
}

TEST_F(ProgressTest, AMatchLengthThatCouldNotHaveBeenChosenReadsAsTheShortest) {
    // Both 6 and 0 read as 1, so a length past the longest is not cut down to 5.
    for (const auto& [stored, read] : {std::pair(5, 5), {6, 1}, {0, 1}}) {
        ControllerScript::setGamePlayTimeFactor(stored);
        EXPECT_EQ(ControllerScript::getGamePlayTimeFactor(), read);
    }
}

TEST_F(ProgressTest, SuspendingTheGameSavesWhatWasOnlyWritten) {
    Progress::saveMySelectedTeam("Oceania", 2);
    World::current().suspend();
    // Reads the file itself, since Preferences would answer from memory even if nothing had been
    // written.
    EXPECT_NE(DataFolder::read("preferences.json")->find("Oceania"), std::string::npos);
}

TEST_F(ProgressTest, StrengthFollowsPerformanceUntilItIsStored) {
    // Nothing is stored yet, so this is the default. A performance of 0.8 then gives 80, until the
    // stored 55 takes over. Quickness has no stored value and still follows performance, as 0.8 of
    // 10.
    EXPECT_FLOAT_EQ(TeamManagementScript::getMyTeamAccuracy(), 50);
    Preferences::setFloat("Performance", 0.8F);
    EXPECT_FLOAT_EQ(TeamManagementScript::getMyTeamAccuracy(), 80);
    TeamManagementScript::setMyTeamAccuracy(55);
    EXPECT_FLOAT_EQ(TeamManagementScript::getMyTeamAccuracy(), 55);
    EXPECT_FLOAT_EQ(TeamManagementScript::getMyTeamQuickness(), 8);
}

// Whatever a damaged or edited file holds: no negative purse, no price that pays the buyer, no count that
// overflows.
TEST_F(ProgressTest, StoredValuesThatPlayCannotGiveReadAsTheNearestThatItCan) {
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const auto& [key, stored, read] : {std::tuple("COINS_KEY", -1000, 0),
                                            {"MyDunks", -5, 0},
                                            {"MyDunks", kMost, TeamManagementScript::kMostDunks}}) {
        Preferences::setInt(key, stored);
        EXPECT_EQ(key == std::string_view("COINS_KEY") ? Progress::getCoins()
                                                       : TeamManagementScript::getMyTeamDunks(),
                  read)
            << key << " " << stored;
    }
    for (const float stored : {-1e9F, 3e38F}) {
        Preferences::setFloat("Accuracy", stored);
        Preferences::setFloat("Quickness", stored);
        Preferences::setFloat("Performance", stored);
        // Values below the range read as its bottom and those above as its top, whatever the
        // scale: 0 or 100, 0 or 10, 0 or 1.
        const float share = stored < 0 ? 0 : 1;
        EXPECT_FLOAT_EQ(TeamManagementScript::getMyTeamAccuracy(), 100 * share);
        EXPECT_FLOAT_EQ(TeamManagementScript::getMyTeamQuickness(), 10 * share);
        // Called for its effect on the hub's field, which the next line reads.
        Progress::getPerformance();
        EXPECT_FLOAT_EQ(hub().PLAYER_PERFORMANCE_VALUE, share);
    }

    // One more win on top of the largest int would overflow, so both counters have to stay where
    // they are.
    Preferences::setInt("MatchedPlayed", kMost);
    Preferences::setInt("WinStreak", kMost);
    ControllerScript::recordMatchResult(4, 2);
    EXPECT_EQ(ControllerScript::totalNumberOfMatchesPlayed(), kMost);
    EXPECT_EQ(Preferences::getInt("WinStreak"), kMost);
}

TEST_F(ProgressTest, ResultsAreCountedAndUnlockEachAchievementOnce) {
    const auto unlockedBy = [](std::string_view results) {
        // A win is played as 4 to 2, a defeat as 2 to 4, and any other letter as a draw at 2 to 2.
        for (const char result : results)
            ControllerScript::recordMatchResult(result == 'W' ? 4 : 2, result == 'L' ? 4 : 2);
        return AchievementManager::takeUnannounced();
    };
    // Nine wins in runs of four, four and one: short of both ten wins and five in a row, so the
    // draw alone unlocks something.
    EXPECT_EQ(unlockedBy("WWWWLWWWWDW"), std::vector{Achievement::DRAWAMATCH});
    EXPECT_EQ(unlockedBy("W"), std::vector{Achievement::WIN10MATCHES});
    restart();
    // The run stood at two before the restart and is four now; the next win makes five, which
    // shows that the run itself is stored.
    EXPECT_TRUE(unlockedBy("WW").empty());
    EXPECT_EQ(unlockedBy("W"), std::vector{Achievement::WIN5CONTINOUSMATHCES});
    EXPECT_TRUE(unlockedBy("WD").empty());

    // 11, 1, 2, 1 and 2 matches make 17, of which 9, 1, 2, 1 and 1 are wins.
    EXPECT_EQ(ControllerScript::totalNumberOfMatchesPlayed(), 17);
    EXPECT_EQ(ControllerScript::totalNumberOfMatchesWon(), 14);
    EXPECT_EQ(AchievementManager::getTotalNumberOfAchievementsUnlocked(), 3);
    EXPECT_EQ(AchievementManager::getPlayerLevel(), 4);
    EXPECT_TRUE(Preferences::isSet("WIN5CONTINOUSMATHCES"));
}

TEST_F(ProgressTest, TheManagersAdviceFollowsTheRunOfDefeats) {
    using enum DataHandler::Winner;
    // Defeats three and six bring the same advice and the seventh brings another. A win ends the
    // run, so the defeat after it counts as the first again.
    const std::pair<DataHandler::Winner, const char*> matches[] = {
        {AI, "first loss"},    {AI, "worry time"},     {AI, "3 defeats"},
        {AI, "worry time"},    {AI, "worry time"},     {AI, "3 defeats"},
        {AI, "Train players"}, {PLAYER, "look tired"}, {AI, "first loss"}};
    for (const auto& [winner, advice] : matches) {
        hub().winner = winner;
        ControllerScript::lineUpMenuCalled();
        EXPECT_THAT(hub().managerAdvice, testing::HasSubstr(advice));
    }
    // Nine calls must leave one header in the scene, not nine.
    EXPECT_EQ(findAllWithTag("Header").size(), 1U);
}

TEST_F(ProgressTest, EachShopOffersOnTheFirstOfThreeRequests) {
    using enum DataHandler::ShowPoint;
    std::string offers;
    // Kit and ball are counted apart. The kit requests go yes, no, no, yes, no; the ball requests
    // in between do not shift them, and none is granted both times.
    for (const auto point : {kitMenu, kitMenu, ballMenu, none, kitMenu, ballMenu, kitMenu, none, kitMenu}) {
        offers += hub().AllowPopUp(point) ? 'y' : '-';
    }
    EXPECT_EQ(offers, "y-yy--yy-");
}

TEST_F(ProgressTest, TheKnockoutDrawTakesThreeOtherClubsOfTheFirstNine) {
    hub().mySelectedTeam = "BUL";
    std::set<std::string> everDrawn;
    // If the draws are even, a given club is left out of one with a chance of 5/8, so missing all
    // fifty is about 6 in 10^11.
    for (int draw = 0; draw < 50; ++draw) {
        hub().knockoutPlayingTeams.clear();
        GameModeManager::KnockoutRandomTeamSelection();
        std::set<std::string> drawn(hub().knockoutPlayingTeams.begin(), hub().knockoutPlayingTeams.end());
        // Collecting into a set first means that a club drawn twice would leave fewer than three.
        ASSERT_EQ(drawn.size(), 3U);
        everDrawn.merge(drawn);
    }
    EXPECT_EQ(everDrawn, (std::set<std::string>{"RCK", "WAR", "KNC", "CAV", "GRZ", "CLP", "SPR", "SUN"}));
}

} // namespace
} // namespace drovana
