#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace drovana {

struct Vertex {
    vec3 position{0};
    vec3 normal{0, 1, 0};
    vec2 uv{0};
    Color color; // multiplies the material's

    // For a skinned mesh: the two bones that move the vertex, and the share of the second.
    std::array<std::uint8_t, 2> bones{};
    float secondBoneWeight = 0;
};

// Indexed triangles. The front of a triangle a, b, c is the side that cross(b - a, c - a) points to, from
// which it looks clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace drovana
