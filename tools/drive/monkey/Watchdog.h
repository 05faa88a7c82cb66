#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/LogListener.h"

namespace drovana {

// Something that must never happen, whatever the player does.
struct GameFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Looks the game over between the monkey's actions, and notes where it has been.
class Watchdog {
public:
    explicit Watchdog(LogListener::Output output);

    // Throws GameFault.
    void check(std::int64_t tick);

    // The game has been closed, and its data folder may have been spoilt meanwhile.
    void restarted() { coinsAtStart.reset(); }

    // Of scenes and screens.
    const std::set<std::string>& reached() const { return names; }

private:
    // How long something has been so without a break.
    struct Spell {
        bool outlasts(bool isSo, std::int64_t tick, int seconds);

        std::optional<std::int64_t> since; // tick
    };

    void hear(const std::string& line);
    void checkScreens(std::int64_t tick);
    void checkMatch(std::int64_t tick);
    void checkCoins();

    LogListener listener;
    std::string complaint; // from the log
    std::set<std::string> names;
    Spell frozen;
    Spell stalled;
    std::optional<int> coinsAtStart; // as stored, which the game reads as none when they are negative
};

} // namespace drovana
