#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace drovana {

// A smooth upright shape, given by its cross-sections from the bottom up.
struct Profile {
    struct Section {
        float y = 0;
        float width = 0;   // from the middle to the side
        float depth = 0;   // from the middle to the front
        float forward = 0; // of the middle
        float outward = 0; // likewise
    };

    struct Spot {
        vec3 position;
        vec3 normal;
    };

    static Profile ellipsoid(vec3 radii, int bands = 4);

    // Degrees from the front towards the right.
    Spot around(float y, float angle) const;

    // As seen from the front, or with `facing` -1 from the back.
    Spot seenAt(vec2 point, float facing = 1) const;

    Profile slimmed(float factor) const;

    std::vector<Section> sections;
    float squareness = 2; // 2 is an ellipse, and more is nearer to a rectangle
};

} // namespace drovana
