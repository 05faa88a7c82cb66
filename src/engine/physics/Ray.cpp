/*
 * Turns an origin, a direction and a length into the two end points that the physics world tests.
 */
#include "engine/physics/Ray.h"

#include "engine/physics/PhysicsWorld.h"

namespace drovana {

std::optional<RayHit> castRay(vec3 origin, vec3 direction, float length, Layers layers) {
    const std::vector<RayHit> hits = castRayThroughAll(origin, direction, length, layers);
    // The hits come sorted by distance, so the front one is the nearest.
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> castRayThroughAll(vec3 origin, vec3 direction, float length, Layers layers) {
    return PhysicsWorld::current().hitsBetween(origin, origin + directionOf(direction) * length, layers);
}

} // namespace drovana
