#pragma once

// Space is left-handed: x right, y up, z forward. Angles are in degrees, and a positive turn about y
// goes to the right.

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace drovana {

using glm::ivec2;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline const vec3 kRight{1, 0, 0};
inline const vec3 kUp{0, 1, 0};
inline const vec3 kForward{0, 0, 1};
inline const quat kNoRotation{1, 0, 0, 0};

// Roll about z first, then pitch about x (positive looks down), then yaw about y.
quat rotationFromAngles(vec3 degrees);

quat rotationAbout(vec3 axis, float degrees);

// The upright rotation whose forward is `direction`.
quat rotationFacing(vec3 direction);

// 0 to 180, and 0 when either vector has no length.
float angleBetween(vec3 a, vec3 b);

// The unit vector, or zero for a vector of length 1e-5 or less.
vec3 directionOf(vec3 vector);

vec3 moveTowards(vec3 from, vec3 to, float maxDistance);

// Turns the direction and blends the length; linear when either vector is zero. `t` is not clamped.
vec3 sphericalBlend(vec3 from, vec3 to, float t);

inline vec3 withY(vec3 point, float y) {
    return {point.x, y, point.z};
}

} // namespace drovana
