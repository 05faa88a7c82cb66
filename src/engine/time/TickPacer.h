#pragma once

#include <chrono>

#include "engine/time/Time.h"

namespace drovana {

// Turns the machine's time into ticks: a slow display gets a few ticks for each picture, and a fast one
// does not speed the game up.
class TickPacer {
public:
    using Clock = std::chrono::steady_clock;

    // After a longer hitch the game falls behind rather than jumping.
    static constexpr int kMostTicksPerPicture = 6;

    explicit TickPacer(Clock::time_point start) : nextTick(start) {}

    // When the next tick is due.
    Clock::time_point nextTickAt() const { return nextTick; }

    int takeDueTicks(Clock::time_point now) {
        int due = 0;
        for (; nextTick <= now && due < kMostTicksPerPicture; nextTick += kTick) ++due;
        if (nextTick <= now) nextTick = now + kTick;
        return due;
    }

private:
    static constexpr Clock::duration kTick = Clock::duration(std::chrono::seconds(1)) / Time::kTicksPerSecond;

    Clock::time_point nextTick;
};

} // namespace drovana
