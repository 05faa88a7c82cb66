#pragma once

#include <cstdint>

#include "platform/Current.h"

namespace drovana {

// A seeded sequence of numbers that is the same on every machine. Content that scatters scenery makes its
// own, so that looks never disturb the game's.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed) : state(seed) {}

    // From `min` up to but excluding `max`; `min` when the range is empty.
    int integer(int min, int max);

    // From `min` to `max`, both included.
    float real(float min, float max);

private:
    std::uint64_t next();

    std::uint64_t state;
};

// The sequence that the game's rules draw from.
class Random : public Current<Random> {
public:
    explicit Random(std::uint64_t seed) : sequence(seed) {}

    // From `min` up to but excluding `max`; `min` when the range is empty.
    static int integer(int min, int max) { return current().sequence.integer(min, max); }

    // From `min` to `max`, both included.
    static float real(float min, float max) { return current().sequence.real(min, max); }

private:
    RandomSequence sequence;
};

} // namespace drovana
