#include <fstream>

#include <gmock/gmock.h>

#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "platform/services/Configuration.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/analytics/VoskAnalysisManager.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace drovana {
namespace {

using testing::IsEmpty;

constexpr const char* kGoodAnswer = R"({"goal_ad_value": 3.9, "goal_ad_mod": "-2.5",
    "Device_Settings": {"allDevicesSettings": {"AdDelay": 2, "RewardedAd": true}}})";

class RemoteValuesFetch : public ServicesTest {
protected:
    void startWith(const std::string& address) {
        Configuration::current().remoteValuesAddress = address;
        driver.passStartUp();
    }

    // The network runs in real time, and ticks take none.
    testing::AssertionResult adsStart() {
        return eventually(
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return AdController::instance->IsRewardedAdAvailable();
            },
            120);
    }

    static void expectGoodAnswerApplied() {
        EXPECT_EQ(BasketBallConstants::GetGoalAdValue(), 3);
        EXPECT_EQ(BasketBallConstants::GetGoalAdModNumber(), -2);
        EXPECT_EQ(AdConstants::adDelay, 2);
        EXPECT_FALSE(AdConstants::showBannerAd);
    }

    static void expectDefaults() {
        EXPECT_EQ(BasketBallConstants::GetGoalAdValue(), 1);
        EXPECT_EQ(AdConstants::adDelay, 1);
        EXPECT_TRUE(AdConstants::showBannerAd);
    }
};

TEST_F(RemoteValuesFetch, AGoodAnswerAppliesBeforeTheAdsStart) {
    const LoopbackServer server("200 OK", kGoodAnswer);
    startWith(server.address());
    ASSERT_TRUE(adsStart());
    expectGoodAnswerApplied();
    EXPECT_THAT(loggedAt("Initializing Banner"), IsEmpty());
}

TEST_F(RemoteValuesFetch, TheStartScreenDoesNotWaitForASlowServer) {
    LoopbackServer server("200 OK", kGoodAnswer, false);
    startWith(server.address());
    EXPECT_EQ(sceneName(), scenes::kStart);
    EXPECT_FALSE(AdController::instance->IsRewardedAdAvailable());

    server.answer();
    ASSERT_TRUE(adsStart());
    expectGoodAnswerApplied();
}

TEST_F(RemoteValuesFetch, ASilentServerIsGivenUp) {
    const LoopbackServer server("200 OK", kGoodAnswer, false);
    Configuration::current().remoteValuesTimeout = 50;
    startWith(server.address());
    ASSERT_TRUE(adsStart());
    expectDefaults();
}

TEST_F(RemoteValuesFetch, ABadAnswerLeavesTheDefaultsAndTheAdsStillStart) {
    const std::string nested = std::string(120'000, '[') + std::string(120'000, ']');
    const std::pair<std::string, std::string> answers[] = {
        {"500 Internal Server Error", kGoodAnswer},
        {"429 Too Many Requests\r\nRetry-After: 60", kGoodAnswer},
        {"302 Found\r\nLocation: file:///etc/hostname", ""},
        {"200 OK", "<html>\xFF garbage"},
        {"200 OK", "[1, 2]"},
        {"200 OK", kGoodAnswer + std::string(300'000, ' ')},
        {"200 OK", R"({"goal_ad_value": 5, "deep": )" + nested + "}"},
        {"200 OK", R"({"Device_Settings": "{\"deep\": )" + nested + R"(, \"platform\": 9}"})"},
        {"200 OK", R"({"goal_ad_value": 3e9, "Device_Settings": "{broken"})"},
        {"200 OK", R"({"goal_ad_value": "many"})"},
    };
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(status + ' ' + body.substr(0, 50));
        const LoopbackServer server(status, body);
        driver.restart();
        startWith(server.address());
        ASSERT_TRUE(adsStart());
        expectDefaults();
    }
}

TEST_F(RemoteValuesFetch, AKeyFromAFileFillsEveryEntryWhoseNameContainsIt) {
    using Entry = VoskAnalysisManager::FirebaseRemoteData;
    const auto file = dataFolder.path() / "values.json";
    std::ofstream(file) << R"({"lives": 4, "lives_at_start_plus": 9, "hints": true})";
    Configuration::current().remoteValuesAddress = "file://" + file.string();
    driver.enterScene(scenes::kServices);

    auto& entries = VoskAnalysisManager::Instance->remote_Data;
    entries = {
        {"lives_at_start"}, {"most_lives", Entry::DataType::STRING}, {"hints", Entry::DataType::BOOLEAN}};
    ASSERT_TRUE(adsStart());
    EXPECT_EQ(entries[0].DefaultValue_Number, 4);
    EXPECT_EQ(entries[1].DefaultValue_String, "4");
    EXPECT_TRUE(entries[2].DefaultValue_Boolean);
}

} // namespace
} // namespace drovana
