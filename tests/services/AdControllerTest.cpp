/*
 * Drives the ad controller through failed loads, full-screen ads, removed ads and rewarded
 * requests that cannot be met. Failures are switched on in the shared Configuration, and the
 * results are read from the log, the analytics sent and the screens that are open. Loading begins
 * during start-up, so a failure that must hit the first load is set before passStartUp. Time
 * passes by stepping the driver, which lets delays be checked exactly.
 */
#include <gmock/gmock.h>

#include "content/screens/services/ServiceScreens.h"
#include "platform/WallClock.h"
#include "platform/services/Configuration.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "support/ServicesTest.h"

namespace drovana {
namespace {

using enum AdController::AdType;
using Failure = Configuration::Failure;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Ads : public ServicesTest {
protected:
    static AdController& ads() { return *AdController::instance; }

    // Whole seconds from each failed load of a unit to the next.
    std::vector<int> retryDelays(const std::string& unit) const {
        // The log gives ticks, so a difference is divided down to whole seconds; n failures yield
        // n - 1 delays, and none or one yields an empty list.
        const std::vector<std::int64_t> failures = loggedAt(unit + " failed to load");
        std::vector<int> delays;
        for (std::size_t i = 1; i < failures.size(); ++i) {
            delays.push_back(static_cast<int>(failures[i] - failures[i - 1]) / Time::kTicksPerSecond);
        }
        return delays;
    }
};

TEST_F(Ads, EveryUnitRetriesWithDoublingDelaysUntilALoadSucceeds) {
    Configuration::current().simulatedFailures = {Failure::AdLoad};
    driver.passStartUp();
    // The expected delays add up to this step: 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 seconds, with
    // 64 as the ceiling.
    driver.step(190 * Time::kTicksPerSecond);
    for (const char* unit : {"Banner ad", "Centered MRec ad", "Interstitial", "Rewarded ad"}) {
        EXPECT_THAT(retryDelays(unit), ElementsAre(2, 4, 8, 16, 32, 64, 64)) << unit;
    }

    Configuration::current().simulatedFailures = {};
    ASSERT_TRUE(eventually([] { return ads().IsInterstitialAdAvailable(); }, 65));
    EXPECT_TRUE(findWithName("BannerAd")) << "the start screen had asked for it";

    Configuration::current().simulatedFailures = {Failure::AdLoad};
    ads().ShowAd(INTERSTITIAL);
    ASSERT_TRUE(closeAd());
    driver.step(90);
    // The successful load put the delay back to its start, so the newest gap is 2 and not 64.
    EXPECT_EQ(retryDelays("Interstitial").back(), 2);
}

TEST_F(Ads, TheLoadingScreenBringsTheBannerBack) {
    driver.passStartUp();
    ASSERT_TRUE(eventually([] { return findWithName("BannerAd") != nullptr; }));
    ads().HideBannerAd();
    driver.step();
    ASSERT_FALSE(findWithName("BannerAd"));

    instantiate("Menu_Loading");
    driver.step();
    EXPECT_TRUE(findWithName("BannerAd"));
}

TEST_F(Ads, AnInterstitialHoldsTheGameAndTheNextKeepsItsDistance) {
    driver.passStartUp();
    ASSERT_TRUE(eventually([&] { return driver.findButton("onPlay").has_value(); }));
    AdConstants::adDelay = 5;
    ads().ShowAd(INTERSTITIAL);
    const double shownAt = Time::now();
    driver.step(600);
    EXPECT_EQ(Time::now(), shownAt);
    // The one button left belongs to the ad; those of the start screen behind it cannot be
    // pressed.
    ASSERT_THAT(driver.buttons(), SizeIs(1));

    ASSERT_TRUE(closeAd());
    EXPECT_GT(Time::now(), shownAt);
    ads().ShowAd(INTERSTITIAL);
    EXPECT_FALSE(driver.isOpen(screens::kInterstitialAd));

    // The gap runs on game time: an hour on the wall clock changes nothing, while the four seconds
    // stepped below are enough.
    WallClock::advance(3600);
    ads().ShowAd(INTERSTITIAL);
    EXPECT_FALSE(driver.isOpen(screens::kInterstitialAd)) << "a clock set forward skips no gap";

    driver.step(4 * Time::kTicksPerSecond);
    ads().ShowAd(INTERSTITIAL);
    EXPECT_TRUE(driver.isOpen(screens::kInterstitialAd));
    EXPECT_THAT(sent("ad_interstitial"), SizeIs(2));
    EXPECT_THAT(loggedAt("Interstitial displayed"), IsEmpty()) << "the unit has no display callback";
}

TEST_F(Ads, TwoFullScreenAdsNeverShowAtOnce) {
    driver.passStartUp();
    ads().ShowAd(REWARDED);
    ads().ShowAd(INTERSTITIAL);
    ASSERT_TRUE(watchClip());
    EXPECT_FALSE(World::current().isSuspended());
    EXPECT_THAT(driver.screens(), ElementsAre(screens::kStartMenu));
    EXPECT_TRUE(ads().IsInterstitialAdAvailable());
}

TEST_F(Ads, RemovingAdsLeavesOnlyTheRewardedVideo) {
    driver.passStartUp();
    AdConstants::disableAds();
    ads().ShowBannerAd();
    ads().showCenteredNativeBannerAd();
    ads().ShowAd(INTERSTITIAL);
    // ChangeState is a second way to an ad, so it is tried as well as the direct calls.
    AdConstants::currentState = AdConstants::States::OnPause;
    ads().ChangeState();
    driver.step();
    EXPECT_FALSE(findWithName("BannerAd"));
    EXPECT_FALSE(findWithName("MrecAd"));
    EXPECT_FALSE(driver.isOpen(screens::kInterstitialAd));

    AdConstants::currentState = AdConstants::States::OnRewarded;
    ads().ChangeState();
    EXPECT_TRUE(driver.isOpen(screens::kRewardedAd));
}

TEST_F(Ads, ARewardedRequestThatCannotBeMetEndsInOneAlert) {
    const std::function<void(Configuration&)> obstacles[] = {
        [](Configuration& c) { c.rewardedUnitId.clear(); },
        [](Configuration& c) { c.simulatedFailures = {Failure::AdStart}; },
        [](Configuration& c) { c.simulatedFailures = {Failure::AdLoad}; },
        [](Configuration& c) { c.simulatedFailures = {Failure::AdDisplay}; },
    };
    for (const auto& obstacle : obstacles) {
        driver.restart();
        // The obstacle goes in between the restart and the start-up, so that it is in place when
        // the first ad is loaded.
        obstacle(Configuration::current());
        driver.passStartUp();
        ads().ShowAd(REWARDED);
        ASSERT_TRUE(shows("NO REWARDED AD AVAILABLE"));
        // Further steps give a second alert the chance to appear, which the exact list of screens
        // would catch.
        driver.step(5);
        EXPECT_THAT(driver.screens(), ElementsAre(screens::kStartMenu, "Menu_Alert"));
    }
    EXPECT_THAT(sent("Watch Video Reward"), IsEmpty());
}

TEST_F(Ads, TheBreakTimeDialogPausesBehindItsAdAndResumesOnClosing) {
    driver.passStartUp();
    instantiate("BreakTimeDialog");
    ASSERT_TRUE(closeAd());
    // Closing the ad does not restart time; the dialog holds the scale at 0 until it is closed
    // too.
    EXPECT_EQ(Time::scale(), 0);
    ASSERT_TRUE(press("closeDialogButtonClicked"));
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Ads, TheTestPanelShowsOnlyTheLastLogLine) {
    ASSERT_TRUE(driver.open("AdTestPanel"));
    ASSERT_TRUE(press("CheckAndShowRewardedAd"));
    EXPECT_TRUE(isShowing("= Rewarded Ad Available ="));
    ASSERT_TRUE(press("HideBanner"));
    EXPECT_TRUE(isShowing("Hiding Banner ad"));
    EXPECT_FALSE(isShowing("Rewarded Ad Available"));
    EXPECT_FALSE(findWithName("BannerAd"));
}

TEST_F(Ads, TheSdkKeyIsNeverLogged) {
    Configuration::current().sdkKey = std::string(86, 'K');
    driver.passStartUp();
    // Shows that initialization was logged at all, without which the next check would prove
    // little. Four letters are enough to catch a shortened key.
    EXPECT_THAT(loggedAt("SDK initialized"), SizeIs(1));
    EXPECT_THAT(loggedAt("KKKK"), IsEmpty());
}

} // namespace
} // namespace drovana
