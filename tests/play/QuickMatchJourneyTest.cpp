/*
 * Plays quick matches from the menu to the results and checks what they leave behind: coins,
 * upgrades, scores and stamina. Wins, losses and simulated wins go through the same end screens,
 * so the tests look for traces of one match in the next. Two tests stop at the round summary,
 * where bars fill over time and a video can refill the stamina. Most start with jumpToMainMenu,
 * while the first walks the whole way in.
 */
#include <cmath>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/TeamManagementScript.h"
#include "drive/ScriptedPlayer.h"
#include "engine/text/Format.h"
#include "engine/ui/Picture.h"
#include "match/InGameState.h"
#include "match/hud/HudManager.h"
#include "menus/match/SummaryMenuManager.h"
#include "menus/results/MatchResult.h"
#include "support/MatchJourney.h"

namespace drovana {
namespace {

using QuickMatchJourney = MatchJourney;

constexpr int kFirstCoins = 200;

int coins() {
    return BasketBallConstants::getCoins();
}

TEST_F(QuickMatchJourney, ANewPlayerWinsSpendsTheCoinsAndFindsAllOfItKept) {
    ASSERT_TRUE(reachMainMenu());
    ASSERT_TRUE(startQuickMatch());
    ASSERT_TRUE(ScriptedPlayer(driver, 2, ScriptedPlayer::kKeen).playMatch());
    ASSERT_TRUE(MatchResult::last().isWin());
    ASSERT_TRUE(shows("Your team players look tired"));
    ASSERT_TRUE(press("BackButtonClicked"));
    ASSERT_TRUE(shows("You win"));
    EXPECT_EQ(coins(), kFirstCoins + 20);
    ASSERT_TRUE(pressInTurn({"okclicked", "PlayButtonClicked", "OpenQuickGame", "TeamUpgradeButton"}));

    ASSERT_TRUE(reaches("Menu_PlayerLineUp"));
    // A copy of the player in slot 7 as he should be after training, 10 points up in four skills.
    // The buttons then train him and swap him with slot 0, which is why slot 0 is compared after
    // the restart.
    TeamManagement trained = DataHandler::instance->teamPlayerList[7];
    for (float* skill : {&trained.Aggression, &trained.Dribling, &trained.Physical, &trained.BallControl})
        *skill += 10;
    ASSERT_TRUE(pressInTurn({"0", "7", "upgradePack", "substitutePlayer"}));
    ASSERT_TRUE(shows("substitution successfull"));
    ASSERT_TRUE(pressInTurn({"BackButtonClicked", "OpenTeamUpgrades", "upgradeDunks", "Ok"}));
    ASSERT_TRUE(pressInTurn({"startMatchButtonClicked", "0", "0"}));

    driver.restart();
    ASSERT_TRUE(reachMainMenu());
    ASSERT_TRUE(pressInTurn({"OpenQuickGame", "TeamUpgradeButton"}));
    // 200 + 20 for the win - 20 - 60 - 100 spent = 40, read after the restart, so both the income
    // and the spending were saved.
    EXPECT_EQ(coins(), kFirstCoins + 20 - 20 - 60 - 100);
    EXPECT_EQ(DataHandler::instance->teamPlayerList[0], trained);
    EXPECT_EQ(DataHandler::instance->currentPlayerKit, 0);
    EXPECT_EQ(TeamManagementScript::getMyTeamDunks(), 4);
    EXPECT_EQ(ControllerScript::totalNumberOfMatchesWon(), 1);
}

TEST_F(QuickMatchJourney, ALossPaysNothingAndTheRematchCanBeWon) {
    jumpToMainMenu();
    ASSERT_TRUE(press("OpenQuickGame"));
    ASSERT_TRUE(playToEndScreen(Outcome::Loss));
    EXPECT_TRUE(shows("You lose"));
    EXPECT_EQ(coins(), kFirstCoins);

    // The rematch starts from the end of the lost match and pays as a first win would: 200 + 20.
    ASSERT_TRUE(pressInTurn({"okclicked", "restartButtonClicked"}));
    ASSERT_TRUE(finishMatch(Outcome::Win));
    EXPECT_EQ(coins(), kFirstCoins + 20);
}

TEST_F(QuickMatchJourney, ASimulatedWinCountsForAPlayerWhoWasBehind) {
    jumpToMainMenu();
    ASSERT_TRUE(startQuickMatch());
    ASSERT_TRUE(fallBehind());
    ASSERT_TRUE(finishMatch(Outcome::SimulatedWin));

    const MatchResult result = MatchResult::last();
    // The player was behind, so these bounds show that the simulation replaced the score, with a
    // lead of at least three points.
    EXPECT_GE(result.own, 12);
    EXPECT_LE(result.opponent, 9);
    EXPECT_EQ(coins(), kFirstCoins + 20); // the video pays the win, and no coins of its own
    EXPECT_EQ(ControllerScript::totalNumberOfMatchesWon(), 1);
    EXPECT_EQ(findComponent<InGameState>()->state, InGameState::GameState::GAMEOVER);
    ASSERT_TRUE(press("okclicked"));
    EXPECT_TRUE(shows(toText(result.own) + " ppt"));

    // A match played for real after a simulated one must clear the flag and show its own live
    // score, not the simulated result.
    ASSERT_TRUE(press("restartButtonClicked"));
    ASSERT_TRUE(finishMatch(Outcome::Win));
    EXPECT_FALSE(DataHandler::isSimulate);
    ASSERT_TRUE(press("okclicked"));
    EXPECT_TRUE(shows(toText(findComponent<InGameState>()->score_local) + " ppt"));
}

TEST_F(QuickMatchJourney, TheRoundSummarysBarsFillInGameTimeOnceItsOfferIsClosed) {
    jumpToMainMenu();
    DataHandler::Setvalue(2);
    ASSERT_TRUE(startQuickMatch());
    ASSERT_TRUE(skipToFirstSummary());
    // Game time must be running at normal speed here, since bars that fill in game time would
    // stand still if the offer had left it stopped.
    EXPECT_EQ(Time::scale(), 1);
    const double gameTime = Time::now();

    driver.step(Time::kTicksPerSecond);
    EXPECT_GT(Time::now(), gameTime);
    const HudManager& hud = *HudManager::instance;
    const float stamina = hud.sprintCounter / hud.sprintDuration;
    // Makes sure there is something to fill: with stamina near 0 an empty bar would pass the
    // comparison below.
    EXPECT_GT(stamina, 0.5F);
    const SummaryMenuManager& summary = *findComponent<SummaryMenuManager>();
    // The bar moves towards its value over many ticks, so it is polled instead of being read once.
    EXPECT_TRUE(eventually([&] { return std::abs(summary.P_Fill->fill - stamina) < 0.01F; }));
    EXPECT_NEAR(DataHandler::FillBar, stamina, 0.01F);
    EXPECT_GT(summary.O_Fill->fill, 0);
    EXPECT_TRUE(driver.isOpen("Menu_Summary"));
}

TEST_F(QuickMatchJourney, OnlyAVideoWatchedToItsEndRefillsTheStamina) {
    jumpToMainMenu();
    DataHandler::Setvalue(2);
    ASSERT_TRUE(startQuickMatch());
    // Set low, so that a refill to 100 cannot be mistaken for stamina that was high already.
    HudManager::instance->sprintCounter = 30;
    ASSERT_TRUE(skipToFirstSummary());

    ASSERT_TRUE(pressInTurn({"ReFillsprintBar", "closeAd"}));
    // Leaves time for a reward that comes late. The check allows less than 30 but not more, as
    // closing the ad early must give nothing.
    driver.step(30);
    EXPECT_LE(HudManager::instance->sprintCounter, 30);

    ASSERT_TRUE(watchVideo("ReFillsprintBar"));
    EXPECT_TRUE(eventually([] { return HudManager::instance->sprintCounter == 100; }));
    // Once the refill is given the offer is gone, while the summary stays open.
    EXPECT_FALSE(driver.findButton("ReFillsprintBar"));
    EXPECT_TRUE(driver.isOpen("Menu_Summary"));
    // The simulated win uses a video too, so watching one for stamina must not mark the match as
    // simulated.
    EXPECT_FALSE(DataHandler::isSimulate);
}

} // namespace
} // namespace drovana
