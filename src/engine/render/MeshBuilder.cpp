/*
 * Turns shapes into indexed triangles. The curved shapes are formulas handed to surface(), which
 * samples them on a grid and emits either shared vertices with smooth normals or separate flat
 * facets. Every vertex ends in append(), where pose and colour are applied, and every triangle in
 * addTriangle(), which reads the placed positions back; vertices must therefore be added before
 * the triangles that use them. Normals may have any length until append() makes them unit vectors.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/Fatal.h"

namespace drovana {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>; // radians

float fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// The level direction at a step of a full turn that starts at -z and passes +x.
vec3 around(int step, int steps) {
    // The remainder makes the last step equal the first exactly, so a full ring closes without a
    // rounding gap.
    const float angle = kFullTurn * fraction(step % steps, steps);
    return {std::sin(angle), 0, -std::cos(angle)};
}

bool coincide(vec3 a, vec3 b) {
    // Compares squared lengths, so points closer than about 0.000003 units count as one.
    return glm::dot(a - b, a - b) < 1e-11F;
}

vec3 unitOrUp(vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : kUp;
}

// As long as twice the quad's area.
vec3 normalOf(const std::array<vec3, 4>& corners) {
    // The diagonals still give a normal when one side has shrunk to a point, as at a sphere's
    // poles.
    return glm::cross(corners[2] - corners[0], corners[3] - corners[1]);
}

// The points of a surface, row by row.
struct Grid {
    int columns;
    int rows;
    std::vector<vec3> points;

    std::array<int, 4> cell(int column, int row) const {
        // A row has one more point than cells: with 4 columns, cell (1, 2) starts at 2 * 5 + 1 =
        // 11 and has corners 11, 16, 17 and 12.
        const int first = row * (columns + 1) + column;
        return {first, first + columns + 1, first + columns + 2, first + 1};
    }

    std::array<vec3, 4> corners(int column, int row) const {
        const auto [a, b, c, d] = cell(column, row);
        return {points[a], points[b], points[c], points[d]};
    }

    vec2 uv(int index) const {
        return {fraction(index % (columns + 1), columns), fraction(index / (columns + 1), rows)};
    }

    std::vector<vec3> smoothNormals() const {
        std::vector<vec3> sums(points.size(), vec3(0));
        for (int i = 0; i < columns * rows; ++i) {
            const vec3 normal = normalOf(corners(i % columns, i / columns));
            // Unnormalised, so larger cells weigh more in the average.
            for (const int corner : cell(i % columns, i / columns)) sums[corner] += normal;
        }

        std::vector<int> edge;
        for (int i = 0; i < std::ssize(points); ++i) {
            const vec2 at = uv(i);
            // Exact comparison works here, because 0 / n and n / n have no rounding error. Keeping
            // to the border limits the pairwise search below.
            if (at.x == 0 || at.x == 1 || at.y == 0 || at.y == 1) edge.push_back(i);
        }
        std::vector<vec3> normals = sums;
        for (const int a : edge) {
            for (const int b : edge) {
                // Adds from the untouched sums; adding from `normals` would count some cells twice
                // and depend on the order of the points.
                if (a != b && coincide(points[a], points[b])) normals[a] += sums[b];
            }
        }
        return normals;
    }
};

} // namespace

void MeshBuilder::triangle(vec3 a, vec3 b, vec3 c) {
    const vec3 normal = glm::cross(b - a, c - a);
    const std::array corners{addVertex(a, normal, {0, 0}), addVertex(b, normal, {0.5F, 1}),
                             addVertex(c, normal, {1, 0})};
    addTriangle(corners[0], corners[1], corners[2]);
}

void MeshBuilder::quad(vec3 a, vec3 b, vec3 c, vec3 d) {
    addFacet({a, b, c, d}, {{0, 0}, {1, 1}});
}

void MeshBuilder::box(vec3 centre, vec3 size) {
    for (const vec3 out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // The upper and lower faces need another up, since the cross product of parallel vectors
        // is zero.
        const vec3 up = out.y == 0 ? kUp : kForward;
        const vec3 right = glm::cross(out, up);
        const auto at = [&](float x, float y) { return centre + (out + x * right + y * up) * size * 0.5F; };
        quad(at(-1, -1), at(-1, 1), at(1, 1), at(1, -1));
    }
}

void MeshBuilder::cylinder(vec3 from, vec3 to, float fromRadius, float toRadius, int sides) {
    // The right-hand rotation applies first: it tips the rings, which around() builds about y, so
    // that the other can point them along the axis.
    const quat turn = rotationFacing(to - from) * rotationAbout(kRight, 90);
    const auto band = [&](vec3 low, float lowRadius, vec3 high, float highRadius) {
        surface(sides, 1, [&](int side, int row) {
            const vec3 out = turn * around(side, sides);
            return row == 0 ? low + out * lowRadius : high + out * highRadius;
        });
    };
    band(from, fromRadius, to, toRadius);
    // A cap is a band with one radius of 0. Being a surface of its own, it shares no normals with
    // the side, and the rim stays sharp.
    if (fromRadius > 0) band(from, 0, from, fromRadius);
    if (toRadius > 0) band(to, toRadius, to, 0);
}

void MeshBuilder::tube(const std::vector<vec3>& path, float radius, int sides) {
    const int last = static_cast<int>(path.size()) - 1;

    // Each ring is turned as little as possible from the one before, so that the tube does not twist.
    std::vector<quat> turns;
    quat turn = kNoRotation;
    for (int i = 0; i <= last; ++i) {
        // An inner point takes the direction from its predecessor to its successor, so its ring
        // halves the bend between equal segments; the ends use their only segment.
        const vec3 along = unitOrUp(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        turn = quat(turn * kUp, along) * turn;
        turns.push_back(turn);
    }
    surface(sides, last, [&](int side, int i) { return path[i] + turns[i] * around(side, sides) * radius; });
}

void MeshBuilder::lathe(const std::vector<vec2>& profile, int sides) {
    surface(sides, static_cast<int>(profile.size()) - 1,
            [&](int side, int i) { return around(side, sides) * profile[i].x + kUp * profile[i].y; });
}

void MeshBuilder::sphere(vec3 centre, vec3 radii, int sides, int rings) {
    surface(sides, rings, [&](int side, int ring) {
        // Half a turn, from the bottom pole to the top: of 6 rings, ring 0 has height -1 and
        // radius 0, ring 3 height 0 and radius 1, ring 6 height 1.
        const vec3 meridian = around(ring, 2 * rings);
        return centre + radii * (around(side, sides) * meridian.x + kUp * meridian.z);
    });
}

void MeshBuilder::torus(vec3 centre, float radius, float tubeRadius, int segments, int sides) {
    surface(segments, sides, [&](int segment, int side) {
        // The cross-section's x runs outwards from the torus's axis and its z becomes the height.
        const vec3 section = around(side, sides) * tubeRadius;
        return centre + around(segment, segments) * (radius + section.x) + kUp * section.z;
    });
}

void MeshBuilder::surface(int columns, int rows, const std::function<vec3(int, int)>& pointAt) {
    Grid grid{columns, rows};
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) grid.points.push_back(pointAt(column, row));
    }

    const std::size_t first = mesh.vertices.size();
    // Smooth cells share grid points while facets need four vertices each: 8 columns by 1 row take
    // 18 vertices or 32, which counts against the limit in append().
    if (smooth) {
        const std::vector<vec3> normals = grid.smoothNormals();
        for (int i = 0; i < std::ssize(normals); ++i) addVertex(grid.points[i], normals[i], grid.uv(i));
    }
    for (int i = 0; i < columns * rows; ++i) {
        const auto [a, b, c, d] = grid.cell(i % columns, i / columns);
        if (smooth) {
            addTriangle(first + a, first + b, first + c);
            addTriangle(first + a, first + c, first + d);
        } else {
            addFacet(grid.corners(i % columns, i / columns), {grid.uv(a), grid.uv(c)});
        }
    }
}

void MeshBuilder::add(const Mesh& other) {
    const std::size_t first = mesh.vertices.size();
    // Goes past addVertex(), which would replace the texture coordinates and bones with the
    // current settings.
    for (const Vertex& vertex : other.vertices) append(vertex);
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        addTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
}

MeshPtr MeshBuilder::build() {
    return std::make_shared<const Mesh>(std::exchange(mesh, {}));
}

std::uint16_t MeshBuilder::addVertex(vec3 position, vec3 normal, vec2 uv) {
    return append({position, normal, uvArea.min + uv * uvArea.size(), Color{}, bones, secondBoneWeight});
}

std::uint16_t MeshBuilder::append(Vertex vertex) {
    // The highest index is thus 65534. OpenGL ES can take 65535 as a primitive restart marker.
    if (mesh.vertices.size() >= std::numeric_limits<std::uint16_t>::max()) fatal("a mesh is too large");
    vertex.position = pose.toOuter(vertex.position);
    // Dividing by the scale keeps normals upright on stretched surfaces: under a scale of (2, 1,
    // 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before it is made unit length. No part of the
    // scale may be 0.
    vertex.normal = unitOrUp(pose.rotation * (vertex.normal / pose.scale));
    vertex.color = vertex.color * color;
    mesh.vertices.push_back(vertex);
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

void MeshBuilder::addTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const auto at = [this](std::uint16_t index) { return mesh.vertices[index].position; };
    // Drops the empty half of cells that narrow to a point, as at poles and cap centres. The
    // vertices stay.
    if (coincide(at(a), at(b)) || coincide(at(b), at(c)) || coincide(at(c), at(a))) return;

    const bool isMirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0;
    // An odd number of negative scales reverses the winding, which would turn the front inwards;
    // two cancel out.
    if (isMirrored) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void MeshBuilder::addFacet(const std::array<vec3, 4>& corners, const Rect& uv) {
    const vec3 normal = normalOf(corners);
    const std::uint16_t first = addVertex(corners[0], normal, uv.min);
    addVertex(corners[1], normal, {uv.min.x, uv.max.y});
    addVertex(corners[2], normal, uv.max);
    addVertex(corners[3], normal, {uv.max.x, uv.min.y});
    addTriangle(first, first + 1, first + 2);
    addTriangle(first, first + 2, first + 3);
}

} // namespace drovana
