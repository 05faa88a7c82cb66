/*
 * Follows remote values from a loopback server or a file into the game's constants and the ad
 * settings, with good, late, missing and malformed answers. A test sets the address, goes through
 * start-up and waits for a rewarded ad to be available, which marks the end of the wait for the
 * values. It then compares the constants with the fetched values or the defaults. One test runs
 * the real program as a separate process instead, to time how it ends.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "drive/Process.h"
#include "platform/services/Configuration.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/analytics/VoskAnalysisManager.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace drovana {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Covers the conversions: a number with a fraction, a number written as text, and settings nested
// in an object. 3.9 becomes 3 and "-2.5" becomes -2, so fractions are cut off towards zero.
constexpr const char* kGoodAnswer = R"({"goal_ad_value": 3.9, "goal_ad_mod": "-2.5",
    "Device_Settings": {"allDevicesSettings": {"AdDelay": 2, "RewardedAd": true}}})";

class RemoteValuesFetch : public ServicesTest {
protected:
    // The address must be set before start-up, because the fetch belongs to it.
    void startWith(const std::string& address) {
        Configuration::current().remoteValuesAddress = address;
        driver.passStartUp();
    }

    // The network runs in real time, and ticks take none.
    testing::AssertionResult adsStart() {
        // Each check sleeps a real millisecond. Without that the simulated 120 seconds could be
        // over before the server has had time to answer.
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
        // The answer's settings name no banner, and a switch they leave out counts as off,
        // although its default is on.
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
    // The switch must be off before the ads initialise; a late one would leave this line in the
    // log.
    EXPECT_THAT(loggedAt("Initializing Banner"), IsEmpty());
}

// Neither the start screen nor the ads wait for it all along; its answer still comes in.
TEST_F(RemoteValuesFetch, ASlowServerHoldsTheAdsBackNoLongerThanTheLongestWait) {
    // With false as the last argument the server holds its answer back until answer() is called.
    // The fetch's own timeout of a minute is long enough not to end it first.
    LoopbackServer server("200 OK", kGoodAnswer, false);
    Configuration::current().remoteValuesTimeout = 60'000;
    startWith(server.address());
    EXPECT_EQ(sceneName(), scenes::kStart);
    // This wait has no sleep and a limit of 1, so the ads must start on game time while the
    // request is still open.
    ASSERT_TRUE(eventually([] { return AdController::instance->IsRewardedAdAvailable(); }, 1));
    expectDefaults();

    server.answer();
    // A plain value is still taken from the late answer, while the ad settings stay as they were
    // when the ads started.
    ASSERT_TRUE(eventually(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return BasketBallConstants::GetGoalAdValue() == 3;
        },
        120));
    EXPECT_EQ(AdConstants::adDelay, 1) << "the device settings came too late for this run";
}

TEST_F(RemoteValuesFetch, ASilentServerIsGivenUp) {
    const LoopbackServer server("200 OK", kGoodAnswer, false);
    // Here the fetch's own timeout, 50 milliseconds, ends the wait, as this server never answers.
    Configuration::current().remoteValuesTimeout = 50;
    startWith(server.address());
    ASSERT_TRUE(adsStart());
    expectDefaults();
}

TEST_F(RemoteValuesFetch, ABadAnswerLeavesTheDefaultsAndTheAdsStillStart) {
    // 120,000 levels deep: a parser that calls itself for each level could run out of stack. The
    // text is used both directly and inside a string that is itself parsed as settings.
    const std::string nested = std::string(120'000, '[') + std::string(120'000, ']');
    // Each answer fails for a different reason: an error status despite a good body, a redirect to
    // a local file, bytes that are no valid text, an array in place of an object, too much
    // padding, too deep nesting, or values that do not convert. 3e9 is a number but lies above the
    // largest 32-bit int, 2,147,483,647.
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
        // A restart before each case keeps the values of one answer from passing for those of the
        // next.
        driver.restart();
        startWith(server.address());
        ASSERT_TRUE(adsStart());
        expectDefaults();
    }
}

TEST_F(RemoteValuesFetch, APipeIsNoSourceAndHoldsNothingBack) {
    const auto pipe = dataFolder.path() / "values.json";
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    // The source must therefore be turned down by its file type before it is read.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    startWith("file://" + pipe.string());
    ASSERT_TRUE(adsStart());
    expectDefaults();
    EXPECT_THAT(loggedAt("not that of a regular file"), SizeIs(1));
}

TEST_F(RemoteValuesFetch, OneUnreadableValueIsSkippedAndTheRestApply) {
    for (const char* body :
         {R"({"goal_ad_mod": "abc", "goal_ad_value": 5})", R"({"goal_ad_mod": true, "goal_ad_value": 5})"}) {
        SCOPED_TRACE(body);
        const LoopbackServer server("200 OK", body);
        driver.restart();
        startWith(server.address());
        ASSERT_TRUE(adsStart());
        EXPECT_EQ(BasketBallConstants::GetGoalAdValue(), 5);
        // 1 is also the default, so a true wrongly read as 1 would pass here. Only the log line
        // below tells a skipped value from a converted one.
        EXPECT_EQ(BasketBallConstants::GetGoalAdModNumber(), 1);
        EXPECT_THAT(loggedAt("The remote value goal_ad_mod is skipped"), Not(IsEmpty()));
    }
}

// A line break, a terminal's escape, a delete and a C1 control in a fetched value, as they would come
// from a server that wants to forge log lines or steer the terminal.
TEST_F(RemoteValuesFetch, FetchedTextIsLoggedOnOneLineWithItsControlCharactersShown) {
    // The literal is raw, so the escapes reach the JSON parser as written, and the parser turns
    // them into real control characters. The expected text is raw too: there the backslashes must
    // appear in the log themselves.
    const LoopbackServer server(
        "200 OK", R"({"Device_Settings": "{}\n12:00:00.000 error: forged\u001b[2J\u007f\u0085"})");
    startWith(server.address());
    ASSERT_TRUE(adsStart());
    const std::vector<std::string> forged = loggedLines("forged");
    EXPECT_THAT(forged,
                testing::Contains(testing::HasSubstr(R"({}\n12:00:00.000 error: forged\x1b[2J\x7f\u0085)")));
    for (const std::string& line : forged) {
        EXPECT_EQ(line.find_first_of("\n\x1b\x7f"), std::string::npos) << line;
        // In UTF-8 this character takes two bytes, so it is searched for as a whole. find_first_of
        // would match either byte on its own, even as part of another character.
        EXPECT_EQ(line.find("\u0085"), std::string::npos) << line;
    }
}

// Keys are matched by being contained in an entry's name, and the empty text is contained in every
// name. Without an exception, "{}" could arrive as the device settings and switch the banner off.
TEST_F(RemoteValuesFetch, AnEmptyKeyServesNoName) {
    const LoopbackServer server("200 OK", R"({"": "{}", "goal_ad_value": 2})");
    startWith(server.address());
    ASSERT_TRUE(adsStart());
    EXPECT_EQ(BasketBallConstants::GetGoalAdValue(), 2);
    EXPECT_EQ(AdConstants::adDelay, 1);
    EXPECT_TRUE(AdConstants::showBannerAd);
}

TEST(RemoteValuesSource, OneThatStallsDoesNotHoldTheProgramsEnd) {
    const TempFolder folder;
    const auto pipe = folder.path() / "values.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    const LoopbackServer server("200 OK", kGoodAnswer, false);
    // Two kinds of stall: a pipe that nobody writes to and a server that withholds its answer. The
    // configured timeout of 60 seconds is far beyond the time allowed for the exit.
    for (const std::string& address : {"file://" + pipe.string(), server.address()}) {
        SCOPED_TRACE(address);
        const auto config = folder.path() / "config.json";
        std::ofstream(config) << R"({"remoteValuesTimeout": 60000, "remoteValuesAddress": ")" << address
                              << "\"}";
        Process driver("drovana-drive --config " + config.string() + " --data-dir " + folder.path().string(),
                       "scene MainMenuScene\nquit\n");
        const auto started = std::chrono::steady_clock::now();
        // The first output shows that the program is up and at work on its commands. Timing starts
        // only then, so a slow launch does not count against the exit.
        while (driver.output().empty() &&
               std::chrono::steady_clock::now() - started < std::chrono::minutes(1)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(driver.output().empty()) << driver.errors();
        const auto sceneEntered = std::chrono::steady_clock::now();
        EXPECT_EQ(driver.wait(), 0);
        // Waiting for a stuck transfer to notice that it is to stop would take about a second.
        EXPECT_LT(std::chrono::steady_clock::now() - sceneEntered, std::chrono::milliseconds(500));
    }
}

TEST_F(RemoteValuesFetch, AKeyFromAFileFillsEveryEntryWhoseNameContainsIt) {
    using Entry = VoskAnalysisManager::FirebaseRemoteData;
    const auto file = dataFolder.path() / "values.json";
    std::ofstream(file) << R"({"lives": 4, "lives_at_start_plus": 9, "hints": true, "tips": true})";
    Configuration::current().remoteValuesAddress = "file://" + file.string();
    // Entering the scene creates the manager, whose table can then be replaced before adsStart()
    // runs the ticks in which the values come in.
    driver.enterScene(scenes::kServices);

    auto& entries = VoskAnalysisManager::Instance->remote_Data;
    // "lives" is contained in three of the names and gives 4 to the number and "4" to the text.
    // "lives_at_start_plus" is longer than any name here, so its 9 must reach no entry, not even
    // "lives_at_start".
    entries = {{"lives_at_start"},
               {"most_lives", Entry::DataType::STRING},
               {"hints", Entry::DataType::BOOLEAN},
               {"lives_and_tips", Entry::DataType::BOOLEAN}};
    ASSERT_TRUE(adsStart());
    EXPECT_EQ(entries[0].DefaultValue_Number, 4);
    EXPECT_EQ(entries[1].DefaultValue_String, "4");
    EXPECT_TRUE(entries[2].DefaultValue_Boolean);
    EXPECT_TRUE(entries[3].DefaultValue_Boolean) << "4 is no bool, but the tips are";
}

} // namespace
} // namespace drovana
