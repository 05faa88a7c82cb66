#pragma once

#include <cmath>

// The scale of the shooting game's meter, and what a shot is worth at each place on it. The meter moves in
// whole tenths, and is reckoned in them, so that a window's ends are the same from either side.
namespace drovana::aim {

inline constexpr int kTenthsPerUnit = 10;
inline constexpr int kMeterEnd = 60; // tenths; it starts at 0

// A stretch of the meter, in tenths, without its two ends.
struct Window {
    int from;
    int to;

    constexpr bool holds(int tenths) const { return tenths > from && tenths < to; }
};

inline constexpr Window kScoring{20, 40};
inline constexpr Window kSweetSpot{27, 32};

constexpr float valueOf(int tenths) {
    return static_cast<float>(tenths) / kTenthsPerUnit;
}

// The nearest tenth.
inline int tenthsOf(float value) {
    return static_cast<int>(std::lround(value * kTenthsPerUnit));
}

constexpr int pointsAt(int tenths) {
    return kSweetSpot.holds(tenths) ? 3 : kScoring.holds(tenths) ? 2 : 0;
}

} // namespace drovana::aim
