/*
 * Plays the knockout, the league and the story mode through their menus and checks what is left
 * afterwards: coins, unlocked entries, achievements and the next opponent. The fixture's helpers
 * stop at the first step that fails and hand its result back, so a test reports the step that
 * broke. Several tests restart the game midway, so progress has to come from saved data rather
 * than from memory. The coin checks are written as sums of fee, wins and prize, starting from the
 * savings that SetUp puts in place.
 */
#include <set>

#include "core/AchievementManager.h"
#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "support/MatchJourney.h"

namespace drovana {
namespace {

using Achievement = AchievementManager::AchievementNames;

constexpr int kSavings = 600; // coins, enough for any entry

int coins() {
    return BasketBallConstants::getCoins();
}

class CompetitionJourney : public MatchJourney {
protected:
    void SetUp() override {
        ASSERT_TRUE(reachMainMenu());
        // Comes after the main menu is reached and replaces the balance, so the sums in the tests
        // start from exactly 600.
        BasketBallConstants::updateCoins(kSavings);
    }

    // The last button confirms the payment. Going back into a competition that is already paid for
    // takes just the first two buttons, as the calls of restartAndPress show.
    testing::AssertionResult payToEnter(std::string_view card) {
        return pressInTurn({"OpenCareerModeClicked", card, "okButtonClicked"});
    }

    // The restart drops what the running game holds in memory, so whatever the buttons then lead
    // to was read back from disk.
    testing::AssertionResult restartAndPress(std::initializer_list<std::string_view> buttons) {
        driver.restart();
        auto result = reachMainMenu();
        return result ? pressInTurn(buttons) : result;
    }

    // From the ladder or the table to the end screen.
    testing::AssertionResult playNextMatch(Outcome outcome) {
        auto result = press("nextButtonClicked");
        return result ? playToEndScreen(outcome) : result;
    }

    // The same, and back again.
    testing::AssertionResult playRound(Outcome outcome) {
        auto result = playNextMatch(outcome);
        return result ? pressInTurn({"okclicked", "nextMatchButtonClicked"}) : result;
    }

    // Button 0 picks the first story and the second button the level, counted from 0. Waiting for
    // the story menu at the end lets the next call start from the same screen.
    testing::AssertionResult winStoryLevel(int level) {
        auto result = pressInTurn({"0", toText(level)});
        if (result) result = playToEndScreen(Outcome::Win);
        if (result) result = pressInTurn({"okclicked", "PlayButtonClicked"});
        return result ? reaches("Menu_StoryMode") : result;
    }
};

TEST_F(CompetitionJourney, TheDefaultTeamWinsTheKnockoutAndIsPaidOnce) {
    ASSERT_TRUE(payToEnter("OpenKnockout"));
    // Seven of the eight matches are won here in one sitting. The names are in ladder order, and
    // the opponent is compared before the match is played, while the ladder is showing.
    for (const char* opponent :
         {"Argentina", "Venezuela", "Mexico", "Jamaica", "Panama", "Uruguay", "Canada"}) {
        ASSERT_TRUE(shows("KNOCKOUT ALL TEAMS")) << opponent;
        EXPECT_EQ(ControllerScript::team2Name, opponent);
        ASSERT_TRUE(playRound(Outcome::Win));
    }
    // The final is played after a restart, and no fee is confirmed again: the place on the ladder
    // must have been saved.
    ASSERT_TRUE(restartAndPress({"OpenCareerModeClicked", "OpenKnockout"}));
    ASSERT_TRUE(playNextMatch(Outcome::Win));
    ASSERT_TRUE(shows("AMERICAN CHAMPION"));

    // A second restart, between winning the final and collecting the prize, must neither lose the
    // prize nor pay it twice.
    ASSERT_TRUE(restartAndPress({"OpenCareerModeClicked", "OpenKnockout"}));
    ASSERT_TRUE(shows("CONGRATULATIONS"));
    ASSERT_TRUE(pressInTurn({"nextButtonClicked", "okButtonClicked"}));
    ASSERT_TRUE(reaches("Menu_Main"));
    // 600 - 300 for the entry + 8 wins of 20 + the prize of 150 = 610.
    EXPECT_EQ(coins(), kSavings - 300 + 8 * 20 + 150);
    EXPECT_FALSE(BasketBallConstants::isKnockoutUnlocked());
    EXPECT_TRUE(AchievementManager::IsAchievementUnlock(Achievement::WINKNOCKOUT));
}

TEST_F(CompetitionJourney, ADefeatInAReplayedMatchEndsTheKnockout) {
    ASSERT_TRUE(payToEnter("OpenKnockout"));
    ASSERT_TRUE(playNextMatch(Outcome::Win));
    ASSERT_TRUE(pressInTurn({"okclicked", "restartButtonClicked", "okButtonClicked"}));
    // The end screen of the match just won has to close first, or finishMatch could take it for
    // the end of the replay.
    ASSERT_TRUE(eventually([&] { return !driver.isOpen("Menu_MatchEndMenu_Knockout"); }));
    ASSERT_TRUE(finishMatch(Outcome::Loss));
    // The replay still counts as match 1, so its defeat takes the place of the win before it.
    ASSERT_TRUE(shows("match 1 of 8"));
    ASSERT_TRUE(pressInTurn({"okclicked", "QuitMatchButtonClicked"}));
    ASSERT_TRUE(shows("Oops.. Knocked Out."));

    ASSERT_TRUE(restartAndPress({"OpenCareerModeClicked", "OpenKnockout"}));
    ASSERT_TRUE(shows("YOU ARE KNOCKED OUT!"));
    ASSERT_TRUE(pressInTurn({"nextButtonClicked", "okButtonClicked"}));
    // 600 - 300 + 20 - 100 = 220: the win's 20 stays paid although the replay was lost, and
    // another 100 has gone.
    EXPECT_EQ(coins(), kSavings - 300 + 20 - 100);

    // Sets the balance to 300 instead of adding to the 220, so the entry fee of 300 leaves exactly
    // 0 below. The defeat must have closed the old knockout, or no fee would be due.
    BasketBallConstants::updateCoins(300);
    ASSERT_TRUE(payToEnter("OpenKnockout"));
    EXPECT_TRUE(shows("KNOCKOUT ALL TEAMS"));
    EXPECT_EQ(coins(), 0);
}

TEST_F(CompetitionJourney, TheManagerKnowsOfAKnockoutDefeat) {
    ASSERT_TRUE(payToEnter("OpenKnockout"));
    ASSERT_TRUE(press("nextButtonClicked"));
    ASSERT_TRUE(startMatch());
    ASSERT_TRUE(fallBehind());
    ASSERT_TRUE(runOutTheClock());
    EXPECT_TRUE(shows("Its a first loss"));
}

TEST_F(CompetitionJourney, TheLeagueIsWonAgainstNineDifferentClubs) {
    ASSERT_TRUE(payToEnter("Opentournament"));
    // A set drops repeated names, so its size reaches nine only if no club was met twice.
    std::set<std::string> opponents;
    for (int played = 0; played < 8; ++played) {
        // Restarting after four matches shows that the table and the opponents already met are
        // kept; the next heading must still say 4.
        if (played == 4) {
            ASSERT_TRUE(restartAndPress({"OpenCareerModeClicked", "Opentournament"}));
        }
        ASSERT_TRUE(shows("MATCH # :" + toText(played)));
        ASSERT_TRUE(playRound(Outcome::Win));
        opponents.insert(ControllerScript::team2Name);
    }
    // The ninth match is won by simulation and has to count like a played one, both for the title
    // and for its 20 coins.
    ASSERT_TRUE(playNextMatch(Outcome::SimulatedWin));
    opponents.insert(ControllerScript::team2Name);
    ASSERT_TRUE(shows("CLUB KING"));
    ASSERT_TRUE(pressInTurn({"Destroy", "okclicked", "QuitMatchButtonClicked"}));
    ASSERT_TRUE(reaches("Menu_Main"));

    // 600 - 520 for the entry + 9 wins of 20 + the prize of 200 = 460.
    EXPECT_EQ(coins(), kSavings - 520 + 9 * 20 + 200);
    EXPECT_EQ(opponents.size(), 9U);
    EXPECT_FALSE(BasketBallConstants::isTournamentUnlock());
    EXPECT_TRUE(AchievementManager::IsAchievementUnlock(Achievement::WINTOURNAMENT));
}

TEST_F(CompetitionJourney, ALeagueWithAnAbandonedMatchIsPlayedOutAndLost) {
    ASSERT_TRUE(payToEnter("Opentournament"));
    ASSERT_TRUE(press("nextButtonClicked"));
    ASSERT_TRUE(startMatch());
    ASSERT_TRUE(fallBehind());
    ASSERT_TRUE(pressInTurn({"onPause", "EndMatchButtonClicked"}));
    ASSERT_TRUE(reaches("Menu_Main"));

    ASSERT_TRUE(restartAndPress({"OpenCareerModeClicked", "Opentournament"}));
    // Four defeats and four wins follow the abandoned match. The heading then says 8, so the
    // abandoned match was not counted as played and one more is due.
    for (int played = 0; played < 8; ++played)
        ASSERT_TRUE(playRound(played < 4 ? Outcome::Loss : Outcome::Win));
    ASSERT_TRUE(shows("MATCH # :8"));
    // Copied before the last match, so the check below compares with the list as it stood then.
    const std::string first = DataHandler::tournamentPlayingTeams.front().name;
    ASSERT_TRUE(playNextMatch(Outcome::Win));
    ASSERT_TRUE(reaches("Menu_Main"));

    EXPECT_EQ(ControllerScript::team2Name, first);
    EXPECT_TRUE(shows("League over"));
    // 600 - 520 + 5 wins of 20 = 180: defeats and the abandoned match pay nothing, and there is no
    // prize.
    EXPECT_EQ(coins(), kSavings - 520 + 5 * 20);
    EXPECT_FALSE(BasketBallConstants::isTournamentUnlock());
    EXPECT_FALSE(AchievementManager::IsAchievementUnlock(Achievement::WINTOURNAMENT));
}

TEST_F(CompetitionJourney, CompletingAStoryOpensTheNext) {
    ASSERT_TRUE(press("StoryModeButtonClicked"));
    for (int level = 0; level < 4; ++level) ASSERT_TRUE(winStoryLevel(level));

    ASSERT_TRUE(restartAndPress({"StoryModeButtonClicked"}));
    // Four of five levels are won, hence 80 %.
    ASSERT_TRUE(shows("80 %"));
    // Gives a late button time to appear before its absence is checked: the second story must stay
    // shut until the fifth level is won.
    driver.step(60);
    EXPECT_FALSE(driver.findButton("1"));
    ASSERT_TRUE(winStoryLevel(4));
    EXPECT_EQ(ControllerScript::team2Name, "South Africa");

    // The same button name now opens the second story, and on the next screen it stands for that
    // story's second level, which must still be shut.
    ASSERT_TRUE(press("1"));
    driver.step(60);
    EXPECT_FALSE(driver.findButton("1")) << "the second level of the new story";
    ASSERT_TRUE(press("0"));
    ASSERT_TRUE(reaches("Menu_Versus"));
    EXPECT_EQ(ControllerScript::team2Name, "Turkey");
    EXPECT_EQ(coins(), kSavings + 5 * 20);
}

} // namespace
} // namespace drovana
