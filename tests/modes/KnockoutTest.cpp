/*
 * Checks what a knockout result does to the stored run and the coins. No match is played: the
 * goals and the match number are set by hand and the end screen is created, which books the result
 * as it opens. From there the tests press on to a replay, the next match or the ladder, and some
 * restart the game so that only what was saved can be seen. The last test covers a shorter
 * knockout with a menu and a draw of its own.
 */
#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/GameStatsScript.h"
#include "core/SceneNames.h"
#include "menus/MenuManager.h"
#include "menus/ScreenNames.h"
#include "modes/GameModeManager.h"
#include "modes/knockout/SuddenDeathTournamentScript.h"
#include "platform/Preferences.h"
#include "support/FrontEndTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

class KnockoutTest : public FrontEndTest {
protected:
    KnockoutTest() {
        jumpToMainMenu();
        GameModeManager::mode = GameModeManager::GameMode::KNOCKOUT;
    }

    static DataHandler& hub() { return *DataHandler::instance; }

    static void endMatch(int number, int own, int opponent) {
        // The number and the goals have to be in place before the end screen is created, because
        // it works from them when it opens.
        hub().suddenDeathMatchNumber = number;
        GameStatsScript::ownTeamGoals = own;
        GameStatsScript::otherTeamGoals = opponent;
        instantiate(hub().Menu_MatchEndMenu_Knockout);
    }

    // Closes the game and starts it again, on to the ladder.
    void reopenLadder() {
        driver.restart();
        jumpToMainMenu();
        // Set after the jump to the main menu and before the scene is entered again, so that this
        // entry leads to the ladder.
        MenuManager::state = MenuManager::MenuState::KNOCKOUT_MENU;
        driver.enterScene(scenes::kMenus);
    }
};

TEST_F(KnockoutTest, AResultIsKeptWhenTheGameIsClosedOnItsEndScreen) {
    struct Case {
        int own, opponent;
        const char* ladder;
        int matchNumber;
    };
    for (const auto& [own, opponent, ladder, matchNumber] :
         {Case{9, 2, "KNOCKOUT ALL TEAMS", 4}, Case{2, 9, "YOU ARE KNOCKED OUT!", 3}}) {
        SCOPED_TRACE(ladder);
        // Both cases begin with an unbroken run, whatever the case before left under this key.
        Preferences::saveInt(SuddenDeathTournamentScript::kUnbrokenKey, 1);
        endMatch(3, own, opponent);
        ASSERT_TRUE(driver.isOpen("Menu_MatchEndMenu_Knockout"));
        // Read after the result is booked, so the reward is already in it. Equal coins after the
        // restart mean that the reward was neither lost nor paid again.
        const int coins = BasketBallConstants::getCoins();

        reopenLadder();
        EXPECT_TRUE(shows(ladder));
        EXPECT_EQ(hub().suddenDeathMatchNumber, matchNumber);
        EXPECT_EQ(BasketBallConstants::getCoins(), coins);
    }
}

TEST_F(KnockoutTest, AReplayOfAWinTakesTheWinBackWithItsPrice) {
    endMatch(3, 9, 2);
    ASSERT_TRUE(pressInTurn({"okclicked", "restartButtonClicked", "okButtonClicked"}));
    ASSERT_TRUE(reachesScene(scenes::kArena));
    // The game is closed in the middle of the replay, so the withdrawn win must have been saved
    // before the arena opened.
    reopenLadder();
    EXPECT_EQ(hub().suddenDeathMatchNumber, 3);
    // 200 coins at the start, 20 for the result and 100 for the replay leave 120: the win is taken
    // back, but its reward is not.
    EXPECT_EQ(BasketBallConstants::getCoins(), 200 + 20 - 100);
}

TEST_F(KnockoutTest, ADrawGoesThroughAndAReplayNeedsItsPrice) {
    // The draw adds 20, which makes 99, one coin short of the replay's price of 100. The balance
    // is still 99 at the end, so the refused replay cost nothing.
    BasketBallConstants::updateCoins(79);
    endMatch(3, 6, 6);
    ASSERT_TRUE(pressInTurn({"okclicked", "restartButtonClicked", "okButtonClicked"}));
    ASSERT_TRUE(shows("Replay Match"));
    ASSERT_TRUE(pressInTurn({"CancelButtonClicked", "nextMatchButtonClicked"}));
    ASSERT_TRUE(shows("KNOCKOUT ALL TEAMS"));
    EXPECT_EQ(BasketBallConstants::getCoins(), 99);
    EXPECT_EQ(ControllerScript::team2Name, "Jamaica");
}

TEST_F(KnockoutTest, LeavingAfterTheTrophyDoesNotAdvanceTheRunAgain) {
    endMatch(8, 10, 2);
    ASSERT_TRUE(pressInTurn({"Destroy", "okclicked", "QuitMatchButtonClicked"}));
    ASSERT_TRUE(shows("CONGRATULATIONS"));
    // Winning match 8 moves the number to 9. A second advance on leaving the screen would make it
    // 10.
    EXPECT_EQ(Preferences::getInt("SuddenDeathMatchNumber"), 9);
    EXPECT_EQ(layoutFaults(*findWithName("Menu_SuddenDeathTournament")), "");
}

TEST_F(KnockoutTest, TheThreeRoundMenuResumesItsDrawUntilTheRoundIsPastTheFinal) {
    const std::vector<std::string> draw{"MVK", "PAC", "6ERS"}; // none of which a new draw picks
    hub().knockoutPlayingTeams = draw;
    // The number is an index from 0 into the draw, so 1 stands for PAC. It is saved at once
    // because the menu resumes from what is stored.
    hub().knockoutMatchNumber = 1;
    BasketBallConstants::SaveKnockoutStaticVariablesValue();
    ASSERT_TRUE(driver.open(screens::kKnockoutLevels));
    ASSERT_TRUE(press("nextButtonClicked"));
    EXPECT_TRUE(reaches(screens::kStadiumSelect));
    EXPECT_EQ(ControllerScript::team2Name, "PAC");

    // The draw has indexes 0 to 2, so 3 is past the final. The menu then has to draw new teams and
    // begin with the first of them.
    Preferences::setInt("knockoutMatchNumber", 3);
    ASSERT_TRUE(driver.open(screens::kKnockoutLevels));
    ASSERT_TRUE(press("nextButtonClicked"));
    EXPECT_NE(hub().knockoutPlayingTeams, draw);
    EXPECT_EQ(ControllerScript::team2Name, hub().knockoutPlayingTeams.at(0));
}

} // namespace
} // namespace drovana
