/*
 * Plays the world cup and the world tour from the main menu, winning, losing or skipping matches,
 * and follows the coins, unlocks and opponents. Both fixtures share the same entry: payAndEnter
 * buys the way in, and restartAndEnter comes back to a paid mode after a restart. The helpers
 * return an AssertionResult and pass the first failure on, so the presses after it are skipped.
 * playAndGoOn in the cup and play in the tour end where they can be called again, which lets tests
 * chain matches.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/time/Time.h"
#include "support/MatchJourney.h"

namespace drovana {
namespace {

using Progress = BasketBallConstants;
using testing::AssertionResult;

// Of 200 coins the entry takes 150, so 50 remain; most purses checked below are counted up from
// there.
constexpr int kAfterEntry = 200 - 150; // coins
constexpr int kCupWin = 30;
constexpr int kTourWin = 20;

class WorldJourney : public MatchJourney {
protected:
    AssertionResult payAndEnter(std::string_view card) {
        auto result = reachMainMenu();
        return result ? pressInTurn({"OpenCareerModeClicked", card, "okButtonClicked"}) : result;
    }

    // The entry has been paid, so no alert comes between.
    AssertionResult restartAndEnter(std::string_view card) {
        driver.restart();
        auto result = reachMainMenu();
        return result ? pressInTurn({"OpenCareerModeClicked", card}) : result;
    }
};

class WorldCupJourney : public WorldJourney {
protected:
    static constexpr const char* kCard = "OpenWorldCupGroups";

    void SetUp() override { ASSERT_TRUE(payAndEnter(kCard)); }

    // From the group stage or the bracket to the buttons of the match's summary.
    AssertionResult play(Outcome outcome) {
        auto result = press("nextButtonClicked");
        // The opponent is known once nextButtonClicked has been pressed, so it is noted before the
        // match is played.
        opponents.push_back(ControllerScript::team2Name);
        if (result) result = playToEndScreen(outcome);
        return result ? press("okclicked") : result;
    }

    AssertionResult playAndGoOn(std::initializer_list<Outcome> outcomes) {
        for (const Outcome outcome : outcomes) {
            auto result = play(outcome);
            if (result) result = press("nextMatchButtonClicked");
            if (!result) return result;
        }
        return testing::AssertionSuccess();
    }

    AssertionResult winTheGroup() {
        auto result = playAndGoOn({Outcome::Win, Outcome::Win, Outcome::Win});
        if (result) result = shows("Qualified");
        return result ? press("nextButtonClicked") : result;
    }

    // A member of the fixture and not of the game, so the list keeps growing across
    // driver.restart().
    std::vector<std::string> opponents;
};

TEST_F(WorldCupJourney, IsWonAndPaysItsPrizeOnce) {
    EXPECT_EQ(Progress::getCoins(), kAfterEntry);
    ASSERT_TRUE(winTheGroup());
    ASSERT_TRUE(playAndGoOn({Outcome::Win}));
    ASSERT_TRUE(reaches("Menu_wcKnockOuts"));

    ASSERT_TRUE(restartAndEnter(kCard));
    ASSERT_TRUE(press("nextButtonClicked"));
    ASSERT_TRUE(playAndGoOn({Outcome::Win, Outcome::SimulatedWin}));
    ASSERT_TRUE(shows("WORLDCUP WON"));
    EXPECT_EQ(Time::scale(), 0);
    // Three group and three knockout wins at 30 each, and the prize of 250: 50 + 180 + 250 = 480.
    const int purse = kAfterEntry + 6 * kCupWin + 250;
    EXPECT_EQ(Progress::getCoins(), purse);

    const DataHandler& hub = *DataHandler::instance;
    EXPECT_THAT(opponents, testing::ElementsAre("BUL", "WAR", "KNC", hub.wcKOTeams[1].name,
                                                hub.wcSFTeams[1].name, hub.wcFinalTeams[1].name));
    ASSERT_TRUE(press("Destroy"));
    ASSERT_TRUE(reaches("Menu_wcKnockOuts"));
    EXPECT_FALSE(driver.findButton("nextButtonClicked"));

    ASSERT_TRUE(restartAndEnter(kCard));
    // Leaving the finished cup locks it again and must not pay the prize a second time.
    ASSERT_TRUE(pressInTurn({"backButtonClicked", "okButtonClicked"}));
    EXPECT_TRUE(reaches("Menu_Main"));
    EXPECT_FALSE(Progress::isWorldcupUnlocked());
    EXPECT_EQ(Progress::getCoins(), purse);
}

TEST_F(WorldCupJourney, ALostFinalPaysTheRunnerUpEvenIfTheGameIsClosedOnItsSummary) {
    ASSERT_TRUE(winTheGroup());
    ASSERT_TRUE(playAndGoOn({Outcome::Win, Outcome::Win}));
    ASSERT_TRUE(play(Outcome::Loss));
    ASSERT_TRUE(pressInTurn({"restartButtonClicked", "okButtonClicked"}));
    // The old summary has to be gone first, so that finishMatch deals with the replay and not with
    // the match just lost.
    ASSERT_TRUE(eventually([&] { return !driver.isOpen("Menus/WorldCupMatchEndMenu"); }));
    ASSERT_TRUE(finishMatch(Outcome::Loss));
    // Five wins bring 150 and replaying the final costs 120: 50 + 150 - 120 = 80. The runner-up's
    // 50 is not yet in it.
    const int beforePrize = kAfterEntry + 5 * kCupWin - 120;
    EXPECT_EQ(Progress::getCoins(), beforePrize);

    ASSERT_TRUE(restartAndEnter(kCard));
    ASSERT_TRUE(shows("RunnerUp Prize: 50 Coins"));
    ASSERT_TRUE(press("okButtonClicked"));
    EXPECT_TRUE(reaches("Menu_wcKnockOuts"));

    // The prize was collected after the previous restart; a further one must find a new group
    // stage and a purse of 130 coins.
    ASSERT_TRUE(restartAndEnter(kCard));
    ASSERT_TRUE(reaches("Menu_wcGroupStage"));
    EXPECT_FALSE(isShowing("RunnerUp"));
    EXPECT_EQ(Progress::getCoins(), beforePrize + 50);
}

TEST_F(WorldCupJourney, IsLeftAtTheGroupStage) {
    ASSERT_TRUE(playAndGoOn({Outcome::Loss}));

    // A summary that is never left has booked its match all the same, and the next rival follows.
    ASSERT_TRUE(play(Outcome::Loss));
    ASSERT_TRUE(restartAndEnter(kCard));
    ASSERT_TRUE(press("nextButtonClicked"));
    EXPECT_EQ(ControllerScript::team2Name, "KNC");
    ASSERT_TRUE(startMatch());
    ASSERT_TRUE(pressInTurn({"onPause", "EndMatchButtonClicked"}));
    ASSERT_TRUE(restartAndEnter(kCard));
    ASSERT_TRUE(shows("Eliminated"));
    // The third match went through startMatch and not play, so KNC is not listed, though ending it
    // from the pause menu counted as the third defeat.
    EXPECT_THAT(opponents, testing::ElementsAre("BUL", "WAR"));
    EXPECT_EQ(DataHandler::instance->wcPlayingTeams[0].lose, 3);

    ASSERT_TRUE(pressInTurn({"nextButtonClicked", "okButtonClicked"}));
    EXPECT_TRUE(reaches("Menu_Main"));
    EXPECT_FALSE(Progress::isWorldcupUnlocked());
    EXPECT_EQ(Progress::getCoins(), kAfterEntry);
}

class WorldTourJourney : public WorldJourney {
protected:
    static constexpr const char* kCard = "OpenWorldCup";

    // From the list of countries round to the map.
    AssertionResult play(int country, Outcome outcome) {
        auto result = press(std::to_string(country));
        if (result) result = playToEndScreen(outcome);
        return result ? pressInTurn({"okclicked", "PlayButtonClicked", "OpenCareerModeClicked", kCard})
                      : result;
    }
};

TEST_F(WorldTourJourney, CompletingAContinentOpensTheNext) {
    ASSERT_TRUE(payAndEnter(kCard));
    ASSERT_TRUE(press("America"));
    ASSERT_TRUE(play(0, Outcome::Loss));
    EXPECT_FALSE(Progress::isItemUnlocked("America_1"));

    for (int country = 0; country < 9; ++country) {
        SCOPED_TRACE(country);
        if (country == 4) {
            ASSERT_TRUE(restartAndEnter(kCard));
        }
        // Checked before each of the nine countries, so Africa must still be locked when just the
        // last one is left.
        EXPECT_FALSE(Progress::isItemUnlocked("Africa"));
        ASSERT_TRUE(press("America"));
        if (country == 7) {
            // Gives the cards time to appear, since none_of would also hold on a screen that has
            // no buttons yet.
            driver.step(30);
            const auto isOwnTeam = [](const SurveyedButton& card) { return card.name == "7"; };
            EXPECT_TRUE(std::ranges::none_of(driver.buttons(), isOwnTeam));
            ASSERT_TRUE(press("Back"));
        } else if (country == 2) {
            ASSERT_TRUE(watchVideo("watchVideoButton"));
            ASSERT_TRUE(press("Back"));
        } else {
            ASSERT_TRUE(play(country, Outcome::Win));
            EXPECT_EQ(ControllerScript::team2Name, ControllerScript::AmericanTeams[country]);
        }
    }
    // Nine countries less the user's own and the one opened by video leave seven wins: 50 + 7 * 20
    // = 190.
    EXPECT_EQ(Progress::getCoins(), kAfterEntry + 7 * kTourWin); // the video opens a country, paying nothing

    ASSERT_TRUE(pressInTurn({"Africa", "0"}));
    EXPECT_TRUE(reaches("Menu_Versus"));
    EXPECT_TRUE(isShowing("Angola"));
}

TEST_F(WorldTourJourney, ResettingACupLeavesTheTourUnderWayOpen) {
    ASSERT_TRUE(payAndEnter(kCard));
    ASSERT_TRUE(press("America"));
    ASSERT_TRUE(play(0, Outcome::Win));
    Progress::updateCoins(500);
    ASSERT_TRUE(
        pressInTurn({"backButtonClicked", "OpenCareerModeClicked", "OpenWorldCupGroups", "okButtonClicked"}));
    ASSERT_TRUE(reaches("Menu_wcGroupStage"));
    ASSERT_TRUE(pressInTurn({"resetWorldCup", "resetWorldCup"}));
    ASSERT_TRUE(reaches("Menu_Main"));

    ASSERT_TRUE(pressInTurn({"OpenCareerModeClicked", kCard, "America"}));
    EXPECT_TRUE(Progress::isItemUnlocked("America_1"));
    // updateCoins set the balance to 500 and did not add to it, so with the cup's fee of 150 taken
    // off 350 remain.
    EXPECT_EQ(Progress::getCoins(), 500 - 150);
    ASSERT_TRUE(pressInTurn(
        {"backButtonClicked", "backButtonClicked", "OpenCareerModeClicked", "OpenWorldCupGroups"}));
    // The alert returns because the reset locked the cup again, while the tour kept its progress.
    EXPECT_TRUE(shows("ENTRY FEE FOR WORLDCUP"));
}

} // namespace
} // namespace drovana
