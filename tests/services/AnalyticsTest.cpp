/*
 * Checks which analytics events are sent, to which service and how often. The fixture has already
 * passed start-up when a test begins, so events and real time from it are counted in: tests
 * compare with an earlier count or step to an absolute time.
 */
#include <gmock/gmock.h>

#include "platform/Product.h"
#include "platform/WallClock.h"
#include "services/analytics/VoskAnalysisManager.h"
#include "support/ServicesTest.h"

namespace drovana {
namespace {

using enum VoskAnalysisManager::AnalyticsType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsEvents : public ServicesTest {
protected:
    AnalyticsEvents() { driver.passStartUp(); }

    static VoskAnalysisManager& manager() { return *VoskAnalysisManager::Instance; }
};

TEST_F(AnalyticsEvents, AnAdEventGoesToTheChosenServiceOnly) {
    for (const auto sink : {ENGINE, FIREBASE, FACEBOOK, NONE}) {
        manager().analyticsType = sink;
        manager().AdAnalysis(AdController::AdType::STATIC);
        manager().AdAnalysis(AdController::BannerAdTypes::CenteredNative);
    }
    EXPECT_THAT(sent("Ads_Analysis"), ElementsAre("{\"" + Product::version() + "\":\"ad_static\"}"));
    EXPECT_THAT(sent("ad_static"), ElementsAre("{}"));
    EXPECT_THAT(loggedAt("No analytics sent"), SizeIs(1));
}

TEST_F(AnalyticsEvents, SmallRevenuesAreGatheredUntilTheyReachACent) {
    const std::size_t earlier = sent("paid_ad_impressions_new").size();
    // Each impression is 3,500 millionths, or 0.0035. The third brings the sum to 0.0105, above a
    // cent, and sends it; the fourth starts a new sum, and getAdValue then reads 0.0035.
    for (int i = 0; i < 4; ++i) manager().PaidAdAnalytics("Banner", "adapter", {3'500, "EUR", "Precise"});

    const std::vector<std::string> events = sent("paid_ad_impressions_new");
    ASSERT_THAT(events, SizeIs(earlier + 1));
    EXPECT_EQ(events.back(),
              R"({"value":0.0105,"currency":"EUR","precision":"Precise","network":"adapter"})");
    EXPECT_EQ(std::stod(VoskAnalysisManager::getAdValue("Banner")), 0.0035);
}

TEST_F(AnalyticsEvents, SessionLengthsAreSentOnceEachInRealTime) {
    const auto stepTo = [&](double seconds) {
        driver.stepUntil([=] { return Time::realNow() >= seconds; }, 300);
    };
    // With the scale at 0 game time stands still, so the events must come from real time; 119 and
    // 121 seconds lie on either side of the two-minute mark.
    Time::setScale(0);
    stepTo(119);
    EXPECT_THAT(sent("Session_2_Minutes"), IsEmpty());
    stepTo(121);
    EXPECT_THAT(sent("Session_2_Minutes"), SizeIs(1));
    stepTo(302);
    EXPECT_THAT(sent("Session_2_Minutes"), SizeIs(1));
    EXPECT_THAT(sent("Session_5_Minutes"), SizeIs(1));
    EXPECT_THAT(sent("Session_10_Minutes"), IsEmpty());
}

TEST_F(AnalyticsEvents, MovingTheDeviceClockOnDoesNotLengthenTheSession) {
    WallClock::advance(60 * 60);
    driver.step(10 * Time::kTicksPerSecond);
    EXPECT_THAT(sent("Session_2_Minutes"), IsEmpty());
}

TEST_F(AnalyticsEvents, TimeSpentInAnAdCountsTowardTheSession) {
    AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
    // The interstitial suspends the game for these two minutes, yet they count.
    driver.step(120 * Time::kTicksPerSecond);
    ASSERT_TRUE(closeAd());
    EXPECT_THAT(sent("Session_2_Minutes"), SizeIs(1));
}

} // namespace
} // namespace drovana
