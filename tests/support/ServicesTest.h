#pragma once

#include <string>
#include <vector>

#include "platform/LogListener.h"
#include "support/GameTest.h"

namespace drovana {

// The whole game at its first scene, with an ear on the log and on the analytics. The configuration and the
// device may still be changed: nothing has read them yet.
class ServicesTest : public GameTest {
protected:
    // Plays the rewarded clip that is on screen to its end, or skips it just short of that.
    testing::AssertionResult watchClip();
    testing::AssertionResult skipClip();

    // Closes the full-screen ad, and waits until its successor may be shown.
    testing::AssertionResult closeAd();

    // The parameters of every event of that name so far, each as JSON.
    std::vector<std::string> sent(std::string_view event) const;

    // The ticks in which a line with this text was logged.
    std::vector<std::int64_t> loggedAt(std::string_view text) const;

    // Every line of the log with this text in it.
    std::vector<std::string> loggedLines(std::string_view text) const;

private:
    std::vector<std::pair<std::int64_t, std::string>> log;
    LogListener listener{[this](const std::string& line) { log.emplace_back(now(), line); }};

    static std::int64_t now();
};

} // namespace drovana
