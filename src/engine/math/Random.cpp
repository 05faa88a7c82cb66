/*
 * Draws numbers from one 64-bit state that next() advances, so the order of calls decides the
 * results.
 */
#include "engine/math/Random.h"

namespace drovana {

int RandomSequence::integer(int min, int max) {
    if (max <= min) return min;
    // In 64 bits, because the width of the full int range overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float RandomSequence::real(float min, float max) {
    // A float holds 24 bits exactly, so the highest draw divides to exactly 1.
    constexpr std::uint64_t kSteps = (1U << 24U) - 1;
    return min + (max - min) * (static_cast<float>(next() & kSteps) / kSteps);
}

// SplitMix64.
std::uint64_t RandomSequence::next() {
    state += 0x9E3779B97F4A7C15U;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

} // namespace drovana
