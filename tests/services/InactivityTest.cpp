/*
 * Plays through the inactivity menu, which interrupts an idle player with an ad, and pins down
 * when it opens, what holds it back and what it leaves behind. The fixture passes start-up first,
 * then the tests send touches, keys or ads and let game time run until the menu opens or a limit
 * passes. The limits fall around one figure: 31 seconds after the last input.
 */
#include <gmock/gmock.h>

#include "content/screens/services/ServiceScreens.h"
#include "core/SceneNames.h"
#include "engine/ui/Layout.h"
#include "platform/builtin/ScriptedDevice.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "support/ServicesTest.h"

namespace drovana {
namespace {

constexpr const char* kMenu = "MRECMenu";

class Inactivity : public ServicesTest {
protected:
    Inactivity() { driver.passStartUp(); }

    // The step after each phase lets the game see Down and Up in separate ticks.
    void finger(Touch::Phase phase) {
        driver.touch({0, phase, {5, 5}});
        driver.step();
    }
    void touchScreen() {
        finger(Touch::Phase::Down);
        finger(Touch::Phase::Up);
    }
    // Stops as soon as the menu is open. A false result has used up the whole limit, so the times
    // of successive calls add up.
    bool menuOpensWithin(float seconds) {
        return driver.stepUntil([this] { return driver.isOpen(kMenu); }, seconds);
    }
};

TEST_F(Inactivity, TheMenuOpensThirtyOneSecondsAfterTheLastTouchWithAWarningBefore) {
    EXPECT_FALSE(menuOpensWithin(35)) << "nothing has armed the countdown";
    finger(Touch::Phase::Down);
    EXPECT_FALSE(menuOpensWithin(35)) << "the finger is still down";
    finger(Touch::Phase::Up);

    const double lifted = Time::realNow();
    ASSERT_TRUE(shows("AD IN"));
    // The warning starts at 25 seconds reading 5, and the menu follows six seconds later, at 31.
    EXPECT_TRUE(isShowing("AD IN 5"));
    EXPECT_NEAR(Time::realNow() - lifted, 25, 0.1);
    ASSERT_TRUE(menuOpensWithin(10));
    EXPECT_NEAR(Time::realNow() - lifted, 31, 0.1);
    EXPECT_FALSE(isShowing("AD IN"));
}

TEST_F(Inactivity, AKeyCountsAsATouch) {
    touchScreen();
    EXPECT_FALSE(menuOpensWithin(28));
    driver.key(Key::Space, true);
    driver.key(Key::Space, false);
    // 28 and 30 seconds make 58 without a menu. Had the key not counted, it would have opened 3
    // seconds into this wait.
    EXPECT_FALSE(menuOpensWithin(30));
    EXPECT_TRUE(menuOpensWithin(2));
}

TEST_F(Inactivity, ContinuingRestoresTheTimeScaleThatTheMenuFound) {
    touchScreen();
    // The second round starts at scale 0, so the countdown has to run in real time, not in scaled
    // time.
    for (const float scale : {1.0F, 0.0F}) {
        Time::setScale(scale);
        ASSERT_TRUE(menuOpensWithin(32));
        driver.step(40 * Time::kTicksPerSecond);
        EXPECT_EQ(Time::scale(), 0);
        ASSERT_TRUE(press("GameOnClicked"));
        EXPECT_EQ(Time::scale(), scale);
        EXPECT_FALSE(driver.isOpen(kMenu));
        EXPECT_FALSE(findWithName("MrecAd"));
    }
    // The menu was opened and closed twice, yet one pair of events is expected.
    EXPECT_THAT(sent("n_RemoveAds_Idle"),
                testing::ElementsAre(R"({"state":"shown"})", R"({"state":"closed"})"));
}

TEST_F(Inactivity, ASceneThatReplacesTheMenuIsNotLeftFrozen) {
    touchScreen();
    ASSERT_TRUE(menuOpensWithin(32));
    loadScene(scenes::kStart);
    driver.step(2);
    EXPECT_FALSE(driver.isOpen(kMenu));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(menuOpensWithin(32)) << "the menu no longer counts as open";
}

TEST_F(Inactivity, ClosingAFullScreenAdCountsAsATouch) {
    touchScreen();
    EXPECT_FALSE(menuOpensWithin(28));
    AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
    ASSERT_TRUE(reaches(screens::kInterstitialAd));
    ASSERT_TRUE(closeAd());
    // 56 seconds have passed since the touch, so only the ad's closing can have put the menu off.
    EXPECT_FALSE(menuOpensWithin(28));
}

TEST_F(Inactivity, TheMrecLeavesTheContinueButtonFree) {
    ASSERT_TRUE(driver.open(kMenu));
    for (const ivec2 size : {ivec2(1024, 768), ivec2(1280, 720), ivec2(2520, 1080)}) {
        driver.resize(size);
        driver.step();
        const Node* mrec = findWithName("MrecAd");
        const auto button = driver.findButton("GameOnClicked");
        ASSERT_TRUE(mrec && button);
        EXPECT_TRUE(Layout().find(mrec->child(0))->pixels().intersection(button->rect).isEmpty());
    }
}

TEST_F(Inactivity, NoMenuOpensOfflineOrWithoutAds) {
    auto& device = dynamic_cast<ScriptedDevice&>(Device::current());
    device.online = false;
    touchScreen();
    // Offline, the countdown runs out at 31 seconds and begins anew. After 58 it is 27 seconds
    // into the next round, past the 25 at which the warning appears, which is why the text shows
    // as soon as the device is online.
    EXPECT_FALSE(menuOpensWithin(58));

    device.online = true;
    ASSERT_TRUE(isShowing("AD IN")) << "the countdown has started again";
    AdConstants::disableAds();
    EXPECT_FALSE(menuOpensWithin(35));
    EXPECT_FALSE(isShowing("AD IN"));
}

} // namespace
} // namespace drovana
