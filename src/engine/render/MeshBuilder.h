#pragma once

#include <functional>
#include <span>

#include "engine/math/Pose.h"
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"

namespace drovana {

// Puts a mesh together from simple shapes. Each shape takes the public settings as they are when it is added.
class MeshBuilder {
public:
    Pose pose; // shapes are given within it
    Color color;
    Rect uvArea{{0, 0}, {1, 1}}; // what each shape, or each face of a box, shows of the texture
    bool smooth = true;          // otherwise curved shapes are faceted
    std::array<std::uint8_t, 2> bones{};
    float secondBoneWeight = 0;

    // Corners go clockwise as seen from the front; a quad's begin at its bottom left.
    void triangle(vec3 a, vec3 b, vec3 c);
    void quad(vec3 a, vec3 b, vec3 c, vec3 d);

    void box(vec3 centre, vec3 size);

    // Closed at both ends; a cone when one radius is 0.
    void cylinder(vec3 from, vec3 to, float fromRadius, float toRadius, int sides = 8);

    // Open at both ends.
    void tube(const std::vector<vec3>& path, float radius, int sides = 6);

    // Turns a profile of (radius, height) points, listed upwards, about the y axis. The texture's middle is
    // at +z and its seam at -z.
    void lathe(const std::vector<vec2>& profile, int sides = 10);

    // Textured like a lathe.
    void sphere(vec3 centre, vec3 radii, int sides = 10, int rings = 6);

    // Lies flat.
    void torus(vec3 centre, float radius, float tubeRadius, int segments = 16, int sides = 6);

    // Any curved sheet, from its point at each corner of a grid of cells. Seen from the front, columns run to
    // the right and rows upwards. Edges that meet are shaded without a seam.
    void surface(int columns, int rows, const std::function<vec3(int column, int row)>& pointAt);

    // Another mesh, placed and tinted; its texture coordinates and bones stay as they are.
    void add(const Mesh& other);

    // For finishing by hand: `vertices().subspan(n)` are those added since there were n.
    std::span<Vertex> vertices() { return mesh.vertices; }

    // Leaves the builder empty, with its settings.
    MeshPtr build();

private:
    std::uint16_t addVertex(vec3 position, vec3 normal, vec2 uv);
    std::uint16_t append(Vertex vertex);
    void addTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    void addFacet(const std::array<vec3, 4>& corners, const Rect& uv);

    Mesh mesh;
};

} // namespace drovana
