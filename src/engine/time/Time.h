#pragma once

#include <cstdint>

#include "platform/Current.h"

namespace drovana {

// The game advances in ticks of a sixtieth of a second. Real time counts them all; game time is real time
// multiplied by the time scale, and stands still when that is 0. Neither moves while the world is suspended;
// run time counts those ticks too.
class Time : public Current<Time> {
public:
    static constexpr int kTicksPerSecond = 60;
    static constexpr float kTickLength = 1.0F / kTicksPerSecond; // seconds

    // Seconds of game time in this tick.
    static float delta() { return current().gameDelta; }

    // Seconds since the game was started.
    static double now() { return current().gameSeconds; }
    static double realNow() { return static_cast<double>(tick()) / kTicksPerSecond; }
    static std::int64_t tick() { return current().ticks; }

    // Seconds since the game was started, including those under a full-screen ad.
    static double runNow() { return static_cast<double>(current().runTicks) / kTicksPerSecond; }

    static float scale() { return current().timeScale; }
    static void setScale(float scale) { current().timeScale = scale; }

    // Every tick, suspended or not.
    void pass() { ++runTicks; }

    void advance() {
        ++ticks;
        gameDelta = timeScale * kTickLength;
        gameSeconds += static_cast<double>(timeScale) / kTicksPerSecond;
    }

private:
    std::int64_t ticks = 0;
    std::int64_t runTicks = 0;
    double gameSeconds = 0;
    float gameDelta = 0;
    float timeScale = 1;
};

} // namespace drovana
