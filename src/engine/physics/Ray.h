#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace drovana {

struct RayHit {
    Ref<Collider> collider;
    vec3 point{0};
    float distance = 0;
};

// Rays hit triggers too, but not a collider that they start inside.
std::optional<RayHit> castRay(vec3 origin, vec3 direction, float length, Layers layers = kAllLayers);

// The nearest first.
std::vector<RayHit> castRayThroughAll(vec3 origin, vec3 direction, float length, Layers layers = kAllLayers);

} // namespace drovana
