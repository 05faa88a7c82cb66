/*
 * Rectangles given by two corners, where the `min` edges are inside and the `max` edges are not,
 * so neighbours that share an edge share no point.
 */
#pragma once

#include "engine/math/Math.h"

namespace drovana {

// An upright rectangle.
struct Rect {
    vec2 min{0};
    vec2 max{0};

    static Rect at(vec2 corner, vec2 size) { return {corner, corner + size}; }

    vec2 size() const { return max - min; }
    vec2 centre() const { return (min + max) * 0.5F; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Rectangles that do not overlap give one whose isEmpty() is true.
    Rect intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace drovana
