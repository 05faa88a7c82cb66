#pragma once

#include "engine/math/Math.h"

namespace drovana {

// A placement in space: scaled, then turned, then moved.
struct Pose {
    vec3 position{0};
    quat rotation = kNoRotation;
    vec3 scale{1};

    vec3 toOuter(vec3 point) const { return position + rotation * (scale * point); }
    vec3 toInner(vec3 point) const { return glm::conjugate(rotation) * (point - position) / scale; }

    // The placement of `inner`, which is given within this one, in the space that this one is given in.
    Pose operator*(const Pose& inner) const {
        return {toOuter(inner.position), rotation * inner.rotation, scale * inner.scale};
    }

    bool operator==(const Pose&) const = default;
};

} // namespace drovana
