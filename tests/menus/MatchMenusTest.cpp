/*
 * Covers the menus that lie over a running match: pause, restart, quitting and the summary. What
 * they share is the global time scale, which several of them change, so the tests check both that
 * time stands still while a menu is open and that it runs again afterwards. A restart is awaited
 * by watching the match handle become empty, which shows that the old match is gone.
 */
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/ui/Picture.h"
#include "match/hud/ScorerTimeHUD.h"
#include "menus/match/SummaryMenuManager.h"
#include "services/rating/PluginCallbacksTest.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

using MatchMenus = MatchTest;

TEST_F(MatchMenus, ThePauseStopsTheMatchUntilItIsResumed) {
    startMatch();
    ASSERT_TRUE(press("onPause"));
    // Taken once the pause is in force, so that even the smallest advance over the next 60 steps
    // shows up.
    const float clock = match->scorerTime->timeMatch;
    ASSERT_TRUE(press("MusicStatus"));
    driver.step(60);
    EXPECT_EQ(match->scorerTime->timeMatch, clock);
    EXPECT_FALSE(ControllerScript::isSoundOn());
    EXPECT_FALSE(driver.findButton("RestartButtonClicked"));

    ASSERT_TRUE(press("ResumeButtonClicked"));
    driver.step(2);
    EXPECT_GT(match->scorerTime->timeMatch, clock);
    EXPECT_TRUE(driver.stick(vec2(0)));
}

TEST_F(MatchMenus, AQuickMatchRestartsEvenDuringACelebration) {
    startMatch(GameMode::QUICK_MATCH);
    dropIntoBasketOf(user());
    // The stick is refused once the celebration has begun, which makes this the sign to pause.
    ASSERT_TRUE(eventually([&] { return !driver.stick(vec2(0)); }));
    ASSERT_TRUE(press("onPause"));
    ASSERT_TRUE(press("RestartButtonClicked"));
    ASSERT_TRUE(eventually([&] { return !match; }));
    EXPECT_EQ(sceneName(), scenes::kArena);
    EXPECT_EQ(Time::scale(), 1);
}

// As a basket scored behind the loading screen asks for a rating.
TEST_F(MatchMenus, ADialogThatPausesTheOldMatchDuringARestartDoesNotPauseTheNewOne) {
    startMatch(GameMode::QUICK_MATCH);
    ASSERT_TRUE(press("onPause"));
    ASSERT_TRUE(press("RestartButtonClicked"));
    instantiate(PluginCallbacksTest::kRateDialog);
    driver.step();
    // Makes sure that the dialog really stopped time; without that the last check would prove
    // nothing.
    ASSERT_EQ(Time::scale(), 0);
    ASSERT_TRUE(eventually([&] { return !match; }));
    driver.step();
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(MatchMenus, EndingTheMatchLeadsToTheMenusInEveryMode) {
    for (const GameMode mode :
         {GameMode::QUICK_MATCH, GameMode::KNOCKOUT, GameMode::TOURNAMENT, GameMode::STORY}) {
        startMatch(mode);
        ASSERT_TRUE(press("onPause"));
        ASSERT_TRUE(press("EndMatchButtonClicked"));
        EXPECT_TRUE(reachesScene(scenes::kMenus)) << static_cast<int>(mode);
    }
}

TEST_F(MatchMenus, TheSummaryCountsItselfAndFillsItsBarsOnlyOnceTheOfferGivesTimeBack) {
    // Opening the summary raises the count from 4 to 5, but a count of 5 stays at 5.
    for (const auto& [before, after] : {std::pair(4, 5), {5, 5}}) {
        DataHandler::Setvalue(before);
        startMatch();
        DataHandler::FillBar = 0.6F;
        match->fullHud->setActive(false);
        const auto& summary = *instantiate("Menu_Summary")->get<SummaryMenuManager>();
        driver.step(180);
        EXPECT_EQ(DataHandler::GetValue(), after);
        EXPECT_EQ(summary.P_Fill->fill, 0);
        EXPECT_EQ(summary.O_Fill->fill, 0);

        // Time stands still until the offer is closed, which is why 180 steps left both bars
        // empty. With time back, 90 steps are enough for the player's bar to reach the 0.6 set
        // above.
        ASSERT_TRUE(press("OnClick_ExitPopUp"));
        EXPECT_EQ(Time::scale(), 1);
        driver.step(90);
        EXPECT_NEAR(summary.P_Fill->fill, 0.6F, 0.01F);
        EXPECT_GT(summary.O_Fill->fill, 0);
    }
}

} // namespace
} // namespace drovana
