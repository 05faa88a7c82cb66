/*
 * Gets through rewarded ads and reads back what the services recorded. watchClip waits for the
 * reward text and skipClip does not, but both leave through closeAd. The queries only filter the
 * analytics file and the log, so a test can repeat them at any time.
 */
#include "support/ServicesTest.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "content/screens/services/ServiceScreens.h"

namespace drovana {

testing::AssertionResult ServicesTest::watchClip() {
    const testing::AssertionResult ended = shows("Reward earned");
    return ended ? closeAd() : ended;
}

testing::AssertionResult ServicesTest::skipClip() {
    const testing::AssertionResult opened = reaches(screens::kRewardedAd);
    if (!opened) return opened;
    driver.step(290);
    return closeAd();
}

testing::AssertionResult ServicesTest::closeAd() {
    const testing::AssertionResult closed = press("closeAd");
    // Steps on for a little over a second even if the press failed, so what follows the closing
    // has time to happen before the caller looks.
    driver.step(Time::kTicksPerSecond + 2);
    return closed;
}

// The event's name must match in full. Parameters come back as JSON text with their keys in the
// order of the file, so a test can compare them as strings. A missing file gives an empty list,
// and a line that is not JSON throws.
std::vector<std::string> ServicesTest::sent(std::string_view event) const {
    std::vector<std::string> parameters;
    std::ifstream file(dataFolder.path() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto record = nlohmann::ordered_json::parse(line);
        if (record["event"] == std::string(event)) parameters.push_back(record["parameters"].dump());
    }
    return parameters;
}

// Gives one tick for each matching line, in the order of the log, so a tick can occur more than
// once.
std::vector<std::int64_t> ServicesTest::loggedAt(std::string_view text) const {
    std::vector<std::int64_t> ticks;
    for (const auto& [tick, line] : log) {
        if (line.find(text) != std::string::npos) ticks.push_back(tick);
    }
    return ticks;
}

std::vector<std::string> ServicesTest::loggedLines(std::string_view text) const {
    std::vector<std::string> lines;
    for (const auto& [tick, line] : log) {
        if (line.find(text) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

std::int64_t ServicesTest::now() {
    // Before the engine's time exists there is no tick to ask for, and zero is used.
    return Time::exists() ? Time::tick() : 0;
}

} // namespace drovana
