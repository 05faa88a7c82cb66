/*
 * Covers the way from the consent step through the services to the start screen and on to the
 * arena, mostly where something goes wrong. Failures are produced through the configuration or the
 * data folder, and the tests then check that the next scene or screen is still reached.
 */
#include "content/screens/services/ServiceScreens.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "platform/Preferences.h"
#include "platform/builtin/HouseAds.h"
#include "platform/services/Configuration.h"
#include "services/ads/AdController.h"
#include "services/startup/ShiftScreen.h"
#include "support/ServicesTest.h"

namespace drovana {
namespace {

using StartUp = ServicesTest;

TEST_F(StartUp, AFailedConsentStepMovesOnWithoutConsentAndAsksAgainNextTime) {
    using enum Configuration::Failure;
    for (const auto failure : {ConsentStart, ConsentUpdate, ConsentLoad, ConsentShow}) {
        SCOPED_TRACE(static_cast<int>(failure));
        // The failure must be set before the scene loads, since the step runs on entering it.
        Configuration::current().simulatedFailures = {failure};
        loadScene(scenes::kConsent);
        ASSERT_TRUE(reachesScene(scenes::kServices));
        EXPECT_EQ(dynamic_cast<HouseAds&>(AdNetwork::current()).reportedConsent(), false);
        driver.restart();
    }
    // The form appears after the restart, so none of the four failures was stored as an answer.
    EXPECT_TRUE(reaches(screens::kConsentForm));
}

TEST_F(StartUp, TheStartScreenComesEvenIfTheAnalyticsCannotBeWritten) {
    // A directory with the log's name makes opening it as a file fail.
    std::filesystem::create_directory(dataFolder.path() / "analytics.jsonl");
    ASSERT_TRUE(press("acceptConsent"));
    ASSERT_TRUE(reaches(screens::kStartMenu));
    EXPECT_TRUE(AdController::instance->IsRewardedAdAvailable());
}

TEST_F(StartUp, ASecondAdControllerGivesWayButCountsASession) {
    driver.passStartUp();
    const Ref<AdController> first = AdController::instance;
    const Ref<AdController> second = createNode("Copy").add<AdController>();
    driver.step();
    // The reference turns empty once the surplus controller is removed, yet its session has been
    // counted: 2.
    EXPECT_FALSE(second);
    EXPECT_EQ(AdController::instance, first);
    EXPECT_EQ(Preferences::getInt("GameSession"), 2);
}

TEST_F(StartUp, TheHandOverNeverDressesBothTeamsAlike) {
    driver.passStartUp();
    const DataHandler& hub = *DataHandler::instance;
    // Repeated 60 times, as a single hand-over could differ by luck.
    for (int i = 0; i < 60; ++i) {
        World::current().construct(
            [] { createNode("HandOver").add<ShiftScreen>().loading = createNode("Loading"); });
        ASSERT_NE(hub.enemyKit->texture, hub.playerKit->texture);
    }
    EXPECT_TRUE(reachesScene(scenes::kArena));
}

} // namespace
} // namespace drovana
