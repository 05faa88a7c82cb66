/*
 * Builds rotations and blends vectors with glm, taking degrees and turning them into radians
 * inside. The functions keep no state, and those that divide by a length first set apart vectors
 * too short for it.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace drovana {
namespace {

constexpr float kNegligibleLength = 1e-5F;

vec3 anyPerpendicular(vec3 direction) {
    // The cross product of nearly parallel vectors is too short to normalize, so a steep direction
    // is crossed with kRight instead.
    return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9F ? kUp : kRight));
}

} // namespace

quat rotationFromAngles(vec3 degrees) {
    return rotationAbout(kUp, degrees.y) * rotationAbout(kRight, degrees.x) *
           rotationAbout(kForward, degrees.z);
}

quat rotationAbout(vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

quat rotationFacing(vec3 direction) {
    const float level = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    const quat yaw = glm::angleAxis(std::atan2(direction.x, direction.z), kUp);
    // A positive pitch looks down, hence the minus: (0, 1, 1) gives -45 degrees. A zero direction
    // gives no rotation.
    return direction.y == 0 ? yaw : yaw * glm::angleAxis(std::atan2(-direction.y, level), kRight);
}

float angleBetween(vec3 a, vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15F) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
}

vec3 directionOf(vec3 vector) {
    const float length = glm::length(vector);
    return length > kNegligibleLength ? vector / length : vec3(0);
}

vec3 moveTowards(vec3 from, vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

vec3 sphericalBlend(vec3 from, vec3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kNegligibleLength || toLength < kNegligibleLength) return from + (to - from) * t;

    const vec3 start = from / fromLength;
    const vec3 end = to / toLength;
    const vec3 normal = glm::cross(start, end);
    const float sine = glm::length(normal);
    const float cosine = glm::dot(start, end);
    if (sine < kNegligibleLength && cosine > 0) return from + (to - from) * t;

    // Opposite vectors have no single plane to turn in, so one is picked: halfway from (0, 0, 2)
    // to (0, 0, -4) is (0, 3, 0).
    const vec3 axis = sine < kNegligibleLength ? anyPerpendicular(start) : normal / sine;
    return glm::angleAxis(std::atan2(sine, cosine) * t, axis) * start *
           (fromLength + (toLength - fromLength) * t);
}

} // namespace drovana
