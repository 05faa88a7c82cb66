/*
 * Turns the draws of a random sequence into yes-or-no decisions and picks from a container, even
 * or weighted.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/math/Random.h"

namespace drovana {

// The monkey's dice.
class Whims : public RandomSequence {
public:
    using RandomSequence::RandomSequence;

    bool chance(float share) { return real(0, 1) < share; }

    int indexInto(const auto& choices) { return integer(0, static_cast<int>(std::size(choices))); }
    const auto& oneOf(const auto& choices) { return choices[indexInto(choices)]; }

    // Each choice is as likely as its weight.
    const auto& oneOf(const auto& choices, const auto& weightOf) {
        std::vector<float> bounds;
        bounds.reserve(std::size(choices));
        for (const auto& choice : choices) {
            // Running totals: weights 1 and 3 give bounds 1 and 4, so a draw of 2.5 picks the
            // second choice.
            bounds.push_back((bounds.empty() ? 0 : bounds.back()) + std::invoke(weightOf, choice));
        }
        // Leaving the last bound out of the search keeps the index valid for the highest draw;
        // choices must not be empty.
        const auto found = std::lower_bound(bounds.begin(), bounds.end() - 1, real(0, bounds.back()));
        return choices[found - bounds.begin()];
    }
};

} // namespace drovana
