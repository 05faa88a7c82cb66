/*
 * Checks the achievement list, the bar for the share of wins and the pop-ups that announce
 * unlocks. Coins, match counts and unlocks are set directly in the stored values, and the screens
 * opened afterwards must reflect them.
 */
#include "core/AchievementManager.h"
#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "menus/ScreenNames.h"
#include "platform/Preferences.h"
#include "support/FrontEndTest.h"

namespace drovana {
namespace {

class AchievementScreensTest : public FrontEndTest {
protected:
    AchievementScreensTest() { jumpToMainMenu(); }
};

TEST_F(AchievementScreensTest, AThousandCoinsAreRewardedOnce) {
    // 999 is one coin short, the first 1000 unlocks the achievement, and the second 1000 must
    // leave the count at 1.
    for (const auto& [coins, count] : {std::pair{999, "0 of 10"}, {1000, "1 of 10"}, {1000, "1 of 10"}}) {
        BasketBallConstants::updateCoins(coins);
        ASSERT_TRUE(press("openPlayersAchievementMenu"));
        EXPECT_TRUE(shows(count));
        EXPECT_FALSE(isShowing("more matches"));
        ASSERT_TRUE(press("backButtonClicked"));
    }
}

TEST_F(AchievementScreensTest, TheBarFillsByHalfAPercentAFrameUpToTheShareOfWins) {
    Preferences::setInt("MatchedPlayed", 8);
    Preferences::setInt("MatchedWon", 4);
    driver.open(screens::kAchievements);
    // With the opening frame that makes 99 steps of half a percent, or 49.5, shown as 49%. Four
    // wins in eight matches stop the bar at 50%, however many frames follow.
    driver.step(98); // and the frame in which it opened
    EXPECT_TRUE(isShowing("49%"));
    driver.step(60);
    EXPECT_TRUE(isShowing("50%"));
}

TEST_F(AchievementScreensTest, UnlocksWaitForTheMenusAndAreAnnouncedInTurn) {
    driver.enterScene(scenes::kStart);
    Time::setScale(0);
    AchievementManager::unlockOnce(AchievementManager::AchievementNames::MAKE7GOALS);
    AchievementManager::unlockOnce(AchievementManager::AchievementNames::MAKE10GOALS);
    driver.step(5);
    // Time that was stopped in the match scene stays stopped, so a waiting announcement does not
    // disturb it.
    EXPECT_EQ(Time::scale(), 0);

    driver.enterScene(scenes::kMenus);
    ASSERT_TRUE(shows("Score 7 points"));
    // Both unlocks are waiting, but the second may not appear while the first is on show.
    EXPECT_FALSE(isShowing("Score 10 points"));
    ASSERT_TRUE(shows("Score 10 points"));
    EXPECT_TRUE(eventually([this] { return !driver.isOpen(screens::kAchievementPopUp); }));
}

} // namespace
} // namespace drovana
