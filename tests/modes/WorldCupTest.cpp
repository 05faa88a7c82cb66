/*
 * Plays a World Cup run through its real screens, from the group table over the bracket to the
 * prize, and checks what is kept, paid and shown. The tests press buttons by name and then read
 * the shared state: the data hub, the coins and the names held by the controller. The helpers
 * build on each other, since a run must be entered before the group table can be shaped into a
 * bracket or a match ended. A match is not played but given a score, from which its summary is
 * opened. Several tests enter the cup again or restart the game, to tell saved progress from what
 * is merely in memory.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "menus/ScreenNames.h"
#include "menus/home/EnterMode.h"
#include "menus/results/MatchEndScreen.h"
#include "modes/worldcup/wcGroupStage.h"
#include "modes/worldcup/wcKnockOutStage.h"
#include "platform/DataFolder.h"
#include "support/FrontEndTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

using Progress = BasketBallConstants;
using testing::ElementsAre;

std::vector<std::string> namesOf(const std::vector<tournamentTeam>& rows) {
    std::vector<std::string> names;
    for (const tournamentTeam& row : rows) names.push_back(row.name);
    return names;
}

class WorldCupTest : public FrontEndTest {
protected:
    WorldCupTest() { jumpToMainMenu(); }

    static DataHandler& hub() { return *DataHandler::instance; }

    // The mode and the menu state are set before the scene is entered, so that the scene finds
    // both in place. Tests call this again in the middle of a run to come back to the group stage.
    void enterCup() {
        enterMode(DataHandler::Mode::QUICK, GameModeManager::GameMode::WORLDCUP);
        MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
        driver.enterScene(scenes::kMenus);
    }

    // Opens the bracket of a run in which the player has come second, on wins, behind WAR. The other groups
    // are level, which leaves them in the order of their slots.
    void qualifyAsRunnerUp() {
        // The first entry provides the table, which is edited and saved; the second opens the
        // stage on the edited run. The player has 3 points and a win, row 1 has 3 points and no
        // win, and row 2 leads with 4. Three matches count as played, so the next button leads to
        // the bracket instead of a fourth match.
        enterCup();
        std::vector<tournamentTeam>& rows = hub().wcPlayingTeams;
        rows[1].pointss = rows[0].pointss = 3;
        rows[2].pointss = 4;
        rows[0].win = 1;
        hub().wcMatchNumber = 3;
        worldcup::save();
        enterCup();
        ASSERT_TRUE(press("nextButtonClicked"));
    }

    // From the group stage or the bracket to the buttons of the summary, for a match with this score.
    void endMatch(int own, int opponent) {
        // Each step needs the one before it: the button sets up the match and its opponent, the
        // arena scene is entered, and the score and winner are in place before the summary opens.
        // A draw is told by an empty winner name.
        ASSERT_TRUE(press("nextButtonClicked"));
        driver.enterScene(scenes::kArena);
        GameStatsScript::ownTeamGoals = own;
        GameStatsScript::otherTeamGoals = opponent;
        ControllerScript::winningTeam = own > opponent   ? hub().mySelectedTeam
                                        : own < opponent ? ControllerScript::team2Name
                                                         : "";
        MatchEndScreen::openForRunningMode();
        ASSERT_TRUE(press("okclicked"));
    }
};

TEST_F(WorldCupTest, TheSixteenTeamsDifferWhicheverClubIsThePlayers) {
    for (const auto& [region, index] :
         {std::pair{"League", 1}, {"League", 11}, {"League2", 0}, {"League2", 6}}) {
        Progress::saveMySelectedTeam(region, index);
        // Without the reset, the table drawn for the club before would still be there, and the
        // player's new club would not be in its first row.
        Progress::wcResetWithoutSceneLoad();
        enterCup();
        const std::vector<std::string> names = namesOf(hub().wcPlayingTeams);
        EXPECT_EQ(names.at(0), ControllerScript::teamsOf(region)[index]);
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), 16) << names[0];
    }
}

// Scores of 9, 8 and 7 against 8 make a win, a draw and a loss for the player, which is 2 + 1 + 0
// = 3 points. The coins follow the same way: 200 at the start, 30 for the win, 5 for the draw and
// nothing for the loss.
TEST_F(WorldCupTest, EveryGroupRoundGivesEachTeamOneMatchAndEachGroupFourPoints) {
    enterCup();
    int round = 0;
    for (const int own : {9, 8, 7}) {
        endMatch(own, 8);
        ASSERT_TRUE(press("nextMatchButtonClicked"));
        ASSERT_TRUE(reaches("Menu_wcGroupStage"));
        ++round;
        std::array<int, 4> points{};
        for (const tournamentTeam& row : hub().wcPlayingTeams) {
            EXPECT_EQ(row.win + row.draw + row.lose, round) << row.name;
            EXPECT_EQ(row.pointss, 2 * row.win + row.draw) << row.name;
            // Four slots in a row form a group. Its two matches of a round share out 2 points
            // each, however they end, so a group gains 4 points a round and holds 12 after the
            // third.
            points.at(row.matchNumber / 4) += row.pointss;
        }
        EXPECT_THAT(points, testing::Each(4 * round));
        EXPECT_EQ(layoutFaults(findComponent<wcGroupStage>()->node()), "");
    }
    EXPECT_EQ(hub().wcPlayingTeams[0].pointss, 3);
    EXPECT_EQ(Progress::getCoins(), 200 + 30 + 5);
}

// The result must be booked by the time the summary shows its buttons, because the restart comes
// before one of them is pressed. After one booked match, the next opponent is the team in row 2.
TEST_F(WorldCupTest, AGroupResultIsKeptWhenTheGameIsClosedOnItsSummary) {
    enterCup();
    endMatch(9, 8);
    const std::vector<tournamentTeam> booked = hub().wcPlayingTeams;

    driver.restart();
    jumpToMainMenu();
    enterCup();
    EXPECT_EQ(hub().wcMatchNumber, 1);
    EXPECT_EQ(hub().wcPlayingTeams.at(0).win, 1);
    EXPECT_EQ(Progress::getCoins(), 200 + 30);
    ASSERT_TRUE(press("nextButtonClicked"));
    EXPECT_EQ(ControllerScript::team2Name, booked.at(2).name);
}

// A won match is replayed at one press, while a lost one asks for a confirmation and costs 120
// coins. Both put the table back as it was, but the 30 coins of the win stay, which leaves 200 +
// 30 - 120 = 110.
TEST_F(WorldCupTest, AReplayedGroupMatchCountsOnce) {
    enterCup();
    const std::vector<tournamentTeam> before = hub().wcPlayingTeams;
    for (const auto& [own, buttons] : {std::pair{9, std::vector{"restartButtonClicked"}},
                                       {7, std::vector{"restartButtonClicked", "okButtonClicked"}}}) {
        endMatch(own, 8);
        for (const char* button : buttons) ASSERT_TRUE(press(button));
        ASSERT_TRUE(eventually([&] { return !driver.isOpen(screens::kWorldCupMatchEnd); }));
        EXPECT_EQ(hub().wcMatchNumber, 0);
        EXPECT_EQ(hub().wcPlayingTeams, before);
        enterCup();
    }
    EXPECT_EQ(Progress::getCoins(), 200 + 30 - 120);
}

TEST_F(WorldCupTest, AGroupSaveCutShortAfterItsTableResumesAtTheTablesRound) {
    enterCup();
    ASSERT_TRUE(press("nextButtonClicked"));
    // These preferences date from before the result. Put back during the restart, they stand
    // beside a table that already holds it, as if the game had ended between the two writes. The
    // match number must then come from the table, or the first match would be played twice.
    const std::string before = DataFolder::read("preferences.json").value();
    enterCup();
    endMatch(9, 8);
    const std::vector<tournamentTeam> booked = hub().wcPlayingTeams;

    driver.restart([&] { std::ofstream(dataFolder.path() / "preferences.json") << before; });
    jumpToMainMenu();
    enterCup();
    EXPECT_EQ(hub().wcMatchNumber, 1);
    ASSERT_TRUE(press("nextButtonClicked"));
    EXPECT_EQ(ControllerScript::team2Name, booked.at(2).name);
}

TEST_F(WorldCupTest, ATabShowsItsGroupAlone) {
    enterCup();
    ASSERT_TRUE(press("groupC"));
    EXPECT_TRUE(isShowing("6ERS"));
    EXPECT_FALSE(isShowing("CAV"));
    ASSERT_TRUE(press("groupB"));
    EXPECT_FALSE(isShowing("6ERS"));
    EXPECT_TRUE(isShowing("CAV"));
}

TEST_F(WorldCupTest, ARunnerUpTakesTheFirstSlotAndEachRoundIsDrawnOnce) {
    qualifyAsRunnerUp();
    const std::string me = hub().mySelectedTeam;
    endMatch(9, 8);
    // Leaving the bracket and coming back would show a second draw, if there were one. The state
    // is then loaded afresh, so the lists compared are the saved ones.
    ASSERT_TRUE(pressInTurn({"nextMatchButtonClicked", "backBtn", "nextButtonClicked"}));

    worldcup::load();
    // Neighbours play each other, so the semifinal list holds one name from each pair: the player
    // from the first, then SUN, GRZ and LAK. WAR, who won the player's group, starts in the other
    // half.
    EXPECT_THAT(namesOf(hub().wcKOTeams), ElementsAre(me, "CAV", "SUN", "CLT", "WAR", "GRZ", "PAC", "LAK"));
    EXPECT_THAT(namesOf(hub().wcSFTeams), ElementsAre(me, "SUN", "GRZ", "LAK"));
    EXPECT_THAT(hub().wcFinalTeams, testing::IsEmpty());
}

TEST_F(WorldCupTest, ADrawnKnockoutMatchTakesThePlayerThroughForTheDrawsCoins) {
    qualifyAsRunnerUp();
    endMatch(8, 8);
    EXPECT_EQ(Progress::getCoins(), 200 + 5);
    EXPECT_EQ(layoutFaults(findComponent<MatchEndScreen>()->node()), "");
    ASSERT_TRUE(pressInTurn({"nextMatchButtonClicked", "nextButtonClicked"}));
    EXPECT_TRUE(reaches("Menu_Versus"));
    EXPECT_EQ(ControllerScript::team2Name, "SUN");
}

TEST_F(WorldCupTest, AWonRoundIsReplayedForNothingAndALostOneOnlyForItsPrice) {
    qualifyAsRunnerUp();
    // This sets the purse to 89 and does not add to it. The win brings it to 119, one coin short
    // of the 120 that a replay of a lost match costs.
    Progress::updateCoins(89);
    endMatch(9, 8);
    ASSERT_TRUE(press("restartButtonClicked"));
    ASSERT_TRUE(eventually([&] { return !driver.isOpen(screens::kWorldCupMatchEnd); }));
    EXPECT_EQ(hub().wcknockoutMatch, 0);

    enterCup();
    // The cup opens on the group stage, so this press leads to the bracket. The one inside the
    // helper then leads on to the match.
    ASSERT_TRUE(press("nextButtonClicked"));
    endMatch(7, 8);
    ASSERT_TRUE(pressInTurn({"restartButtonClicked", "okButtonClicked"}));
    EXPECT_TRUE(shows("Not enough coins to restart match"));
    EXPECT_EQ(Progress::getCoins(), 119);

    ASSERT_TRUE(pressInTurn({"closeButtonClicked", "nextMatchButtonClicked", "nextButtonClicked"}));
    EXPECT_TRUE(reaches("Menu_wcLossMenu"));
    // The opponent of the lost match has taken the player's slot in the semifinal.
    EXPECT_EQ(hub().wcSFTeams.at(0).name, "CAV");
}

TEST_F(WorldCupTest, EndingAKnockoutMatchFromThePauseMenuEliminates) {
    qualifyAsRunnerUp();
    ASSERT_TRUE(press("nextButtonClicked"));
    driver.enterScene(scenes::kArena);
    instantiate(hub().Menu_Pause);
    ASSERT_TRUE(press("EndMatchButtonClicked"));
    ASSERT_TRUE(reaches("Menu_Main"));

    // Coming back must not offer the match again: the bracket leads straight to the loss menu.
    enterCup();
    ASSERT_TRUE(press("nextButtonClicked"));
    EXPECT_TRUE(reaches("Menu_wcLossMenu"));
}

// Two won rounds lead to the final, which is lost 7 to 8 in the first cup and won 9 to 8 in the
// second. The second cup also shows that the reset cleared the mark of a paid prize, for otherwise
// it would pay nothing.
TEST_F(WorldCupTest, EachNewCupHasItsOwnPrizeAndResettingTakesTwoTaps) {
    for (const int finalScore : {7, 9}) {
        qualifyAsRunnerUp();
        for (const int own : {9, 9}) {
            endMatch(own, 8);
            ASSERT_TRUE(press("nextMatchButtonClicked"));
        }
        endMatch(finalScore, 8);
        // Read after the final has ended, so the coins for the match itself are not counted in the
        // difference, which is the prize alone.
        const int before = Progress::getCoins();
        ASSERT_TRUE(press("QuitMatchButtonClicked"));
        EXPECT_EQ(Progress::getCoins() - before, finalScore > 8 ? 250 : 50);

        ASSERT_TRUE(press("Collect"));
        ASSERT_TRUE(reaches("Menu_wcKnockOuts"));
        EXPECT_EQ(layoutFaults(findComponent<wcKnockOutStage>()->node()), "");
        ASSERT_TRUE(pressInTurn({"backBtn", "resetWorldCup"}));
        // The first tap only asks for the second, so the run and its paid prize must still be
        // there.
        EXPECT_TRUE(worldcup::isPrizePaid());
        ASSERT_TRUE(press("Tap Again"));
        ASSERT_TRUE(reaches("Menu_Main"));
        EXPECT_FALSE(worldcup::isPrizePaid());
    }
}

} // namespace
} // namespace drovana
