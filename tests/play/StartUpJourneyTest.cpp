/*
 * Plays a launch from the splash to the menus, once with consent to ads given and once with it
 * refused. A single helper walks the path and checks its timings, and the test runs it before and
 * after a restart, so the second run must find the answer in what the first one saved.
 */
#include "content/screens/services/ServiceScreens.h"
#include "core/SceneNames.h"
#include "platform/Preferences.h"
#include "platform/builtin/HouseAds.h"
#include "support/ServicesTest.h"

namespace drovana {
namespace {

class StartUpJourney : public ServicesTest, public testing::WithParamInterface<bool> {
protected:
    void playFromSplashToMenus() {
        ASSERT_TRUE(reachesScene(scenes::kServices));
        const double splashStart = Time::now();
        ASSERT_TRUE(reaches(screens::kStartMenu));
        EXPECT_NEAR(Time::now() - splashStart, 5, 0.1);
        EXPECT_EQ(dynamic_cast<HouseAds&>(AdNetwork::current()).reportedConsent(), GetParam());
        EXPECT_TRUE(findWithName("BannerAd"));

        const double shown = Time::now();
        // The reference is taken as soon as the screen appears and tested after the wait for
        // onPlay: it turns empty if that node was destroyed meanwhile, as a second load would do.
        const Ref<Node> startScreen = findWithName(screens::kStartMenu);
        ASSERT_TRUE(eventually([&] { return driver.findButton("onPlay").has_value(); }));
        EXPECT_NEAR(Time::now() - shown, 5.5, 0.1);
        EXPECT_TRUE(startScreen) << "the start screen was loaded a second time";

        ASSERT_TRUE(press("onPlay"));
        ASSERT_TRUE(reachesScene(scenes::kMenus));
    }
};

TEST_P(StartUpJourney, TheFirstStartAsksForConsentAndTheSecondRemembersTheAnswer) {
    ASSERT_TRUE(press(GetParam() ? "acceptConsent" : "refuseConsent"));
    ASSERT_NO_FATAL_FAILURE(playFromSplashToMenus());
    EXPECT_EQ(Preferences::getInt("GameSession"), 1);
    EXPECT_EQ(Preferences::getInt("SessionNumber"), 3);

    driver.restart();
    // No consent button is pressed after the restart, yet the helper expects the same answer to be
    // reported.
    ASSERT_NO_FATAL_FAILURE(playFromSplashToMenus());
    EXPECT_EQ(Preferences::getInt("GameSession"), 2);
    EXPECT_EQ(Preferences::getInt("SessionNumber"), 4);
}

INSTANTIATE_TEST_SUITE_P(Consent, StartUpJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "Accepted" : "Refused"; });

} // namespace
} // namespace drovana
