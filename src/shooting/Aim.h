#pragma once

// The scale of the shooting game's meter, and what a shot is worth at each place on it.
namespace drovana::aim {

inline constexpr float kMeterEnd = 6; // it starts at 0

// A stretch of the meter, without its two ends.
struct Window {
    float from;
    float to;

    constexpr bool holds(float value) const { return value > from && value < to; }
};

inline constexpr Window kScoring{2, 4};
inline constexpr Window kSweetSpot{2.7F, 3.2F};

constexpr int pointsAt(float value) {
    return kSweetSpot.holds(value) ? 3 : kScoring.holds(value) ? 2 : 0;
}

} // namespace drovana::aim
