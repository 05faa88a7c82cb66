/*
 * Plays the shooting game by tapping when the meter reaches a chosen value, then checks score,
 * lives, coins and the saved best score. The first shot is guided by a hint and is worth 3 points;
 * later ones are timed by shootAt. Three misses end a run. The last tests pause, leave or restart
 * at awkward moments to see that points are kept and that nothing of an old run reaches the new
 * one.
 */
#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "engine/time/Time.h"
#include "support/LayoutFaults.h"
#include "support/ShootingGameTest.h"

namespace drovana {
namespace {

constexpr const char* kEndScreen = "Menu_MatchEnd_Shooting";
constexpr const char* kHint = "stop the meter";

class ShootingJourney : public ShootingGameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(reachMainMenu());
        ASSERT_TRUE(press("OpenShootingMatch"));
        ASSERT_TRUE(reachesScene(scenes::kShooting));
    }

    static bool isMeterAt(float value) { return std::abs(meter().value() - value) < 0.05F; }

    // The tap has to follow at once, because the meter moves on and isMeterAt accepts just 0.05 to
    // either side. Waiting for the shot to end lets calls follow one another.
    void shootAt(float value) {
        ASSERT_TRUE(eventually([&] { return isMeterAt(value); }));
        ASSERT_TRUE(driver.tap("onShoot"));
        ASSERT_TRUE(eventually(isShotOver));
    }

    void takeGuidedShot() {
        ASSERT_TRUE(shows(kHint));
        ASSERT_TRUE(press("onShoot"));
        ASSERT_TRUE(eventually(isShotOver));
    }

    void missThreeTimes() {
        // Three values that miss, one for each life. The end screen is checked before each shot,
        // so it must open after the third miss and not sooner.
        for (const float value : {0.5F, 4.3F, 1.8F}) {
            ASSERT_FALSE(driver.isOpen(kEndScreen));
            shootAt(value);
        }
        ASSERT_TRUE(driver.isOpen(kEndScreen));
        EXPECT_FALSE(driver.findButton("onShoot"));
    }

    void startAfresh(std::string_view button) {
        // Becomes null when the old run is destroyed. Without waiting for that, game() could still
        // return the old manager, whose last shot may already be over.
        const Ref<Manager_Shooting> lastRun = game();
        ASSERT_TRUE(press(button));
        ASSERT_TRUE(eventually([&] { return !lastRun && isShotOver(); }));
        EXPECT_EQ(game().Score, 0);
        EXPECT_EQ(game().life, 3);
    }
};

TEST_F(ShootingJourney, EachRunPaysOnceAndTheBestScoreSurvivesARestart) {
    const int coins = BasketBallConstants::getCoins();
    takeGuidedShot();
    // At 2.3 the shot is worth 2 points, which with the guided 3 makes the 5 shown below.
    shootAt(2.3F);
    missThreeTimes();
    ASSERT_TRUE(press("okclicked"));
    EXPECT_TRUE(shows("5 ppt"));
    EXPECT_EQ(BasketBallConstants::getCoins(), coins + 20);

    startAfresh("restartButtonClicked");
    missThreeTimes();
    ASSERT_TRUE(press("okclicked"));
    EXPECT_TRUE(shows("0 ppt"));
    ASSERT_TRUE(press("QuitMatchButtonClicked"));
    ASSERT_TRUE(reaches("Menu_Main"));

    driver.restart();
    ASSERT_TRUE(reachMainMenu());
    // The second run scored 0 and must not replace the 5, yet it was paid like the first: 2 x 20 =
    // 40.
    EXPECT_EQ(BasketBallConstants::getBestScore(), 5);
    EXPECT_EQ(BasketBallConstants::getCoins(), coins + 40);
}

TEST_F(ShootingJourney, TheFirstShotWaitsForThePlayerAndThePauseMenuRestartsAndLeaves) {
    driver.step(5);
    EXPECT_FALSE(driver.findButton("onShoot"));
    ASSERT_TRUE(shows(kHint));
    EXPECT_EQ(layoutFaults(game().hud->node()), "");
    // Waiting under the hint must cost nothing: the guided shot still scores its full 3
    // afterwards.
    driver.step(120);
    takeGuidedShot();
    EXPECT_EQ(game().Score, 3);
    EXPECT_FALSE(isShowing(kHint));

    ASSERT_TRUE(press("onPause"));
    startAfresh("RestartButtonClicked");
    // No guided shot is needed after this restart, since the hint was already followed in the run
    // before.
    shootAt(3.6F);
    EXPECT_EQ(game().Score, 2);

    ASSERT_TRUE(pressInTurn({"onPause", "EndMatchButtonClicked"}));
    EXPECT_TRUE(reaches("Menu_Main"));
}

TEST_F(ShootingJourney, ABasketJustBeforeLeavingReachesTheBestScore) {
    ASSERT_TRUE(shows(kHint));
    ASSERT_TRUE(press("onShoot"));
    // Leaves as soon as the points are counted, without waiting for the shot to be over, so the
    // best score has to be saved on the way out too.
    ASSERT_TRUE(eventually([] { return game().Score > 0; }));
    ASSERT_TRUE(pressInTurn({"onPause", "EndMatchButtonClicked"}));
    ASSERT_TRUE(reaches("Menu_Main"));
    EXPECT_EQ(BasketBallConstants::getBestScore(), 3);
}

TEST_F(ShootingJourney, ARestartJustBeforeTheHintStopsTheTimeDoesNotFreezeTheNewRun) {
    // Pauses shortly before the hint would appear. As it was not yet followed, the new run has to
    // show it again, and takeGuidedShot would fail if the old run's stop of the time carried over.
    ASSERT_TRUE(eventually([] { return isMeterAt(2.5F); }));
    ASSERT_TRUE(driver.tap("onPause"));
    startAfresh("RestartButtonClicked");
    takeGuidedShot();
}

} // namespace
} // namespace drovana
