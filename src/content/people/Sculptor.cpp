/*
 * Collects shapes into skinned meshes. A caller picks bones with on(), may place the shape with
 * at(), and then adds tubes, sheets or decals. Tubes are built from sheets, and the corners of
 * both sheets and decals pass through addVertex(), which places, mirrors, paints and binds them to
 * bones.
 */
#include "content/people/Sculptor.h"

namespace drovana {
namespace {

// Faces the way that its vertices do, which makes mirroring free. One without area is left out.
void addTriangle(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c) {
    const auto& v = mesh.vertices;
    const vec3 front = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Where a tube closes to a point, one side of each quad has no length, and so one of its
    // triangles has no area.
    if (glm::length(front) < 1e-7F) return;
    if (glm::dot(front, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    // Indices have 16 bits, so a mesh can't address more than 65536 vertices.
    for (const std::size_t index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint16_t>(index));
}

// The joints must be in rising order, with at least one. For a joint at 1.0 with a blend of 0.1,
// the bone below has full hold up to 0.9, both share equally at 1.0, and the upper one takes over
// by 1.1.
void attachToBones(Vertex& vertex, const std::vector<Sculptor::Joint>& joints) {
    const float y = vertex.position.y;
    std::size_t upper = 0;
    while (upper + 1 < joints.size() && y > joints[upper + 1].y - joints[upper + 1].blend) ++upper;
    const Sculptor::Joint& joint = joints[upper];
    vertex.bones = {static_cast<std::uint8_t>(joints[upper == 0 ? 0 : upper - 1].bone),
                    static_cast<std::uint8_t>(joint.bone)};
    // Below the first change both bones are the same one, so the weight makes no difference.
    if (upper > 0) vertex.secondBoneWeight = glm::smoothstep(joint.y - joint.blend, joint.y + joint.blend, y);
}

} // namespace

Sculptor& Sculptor::on(std::vector<Joint> bottomUp, BodySide onSide) {
    joints = std::move(bottomUp);
    side = onSide;
    // Choosing bones clears the last placement, so at() has to come after on().
    placement = {};
    return *this;
}

Sculptor& Sculptor::at(vec3 position, vec3 degrees) {
    placement = {position, rotationFromAngles(degrees)};
    return *this;
}

void Sculptor::tube(const Profile& profile, int sides, const Paint& paint) {
    tube(profile, sides, std::vector<Band>{{profile.sections.front().y, paint}});
}

void Sculptor::tube(const Profile& profile, int sides, const std::vector<Band>& bottomUp) {
    // Each band is a sheet of its own, and the ring where two meet is made twice, so the paint
    // changes sharply. With sections at 0, 1, 2 and 3 and bands from 0 and 1.5, the rows are at 0,
    // 1, 1.5 and at 1.5, 2, 3.
    for (std::size_t i = 0; i < bottomUp.size(); ++i) {
        const float top = i + 1 < bottomUp.size() ? bottomUp[i + 1].y : profile.sections.back().y;
        std::vector<float> heights{bottomUp[i].y};
        for (const Profile::Section& section : profile.sections) {
            if (section.y > bottomUp[i].y && section.y < top) heights.push_back(section.y);
        }
        heights.push_back(top);
        sheet(static_cast<int>(heights.size()) - 1, sides, bottomUp[i].paint, [&](int row, int column) {
            return profile.around(heights[row],
                                  360.0F * static_cast<float>(column) / static_cast<float>(sides));
        });
    }
}

void Sculptor::sheet(int rows, int columns, const Paint& paint,
                     const std::function<Profile::Spot(int row, int column)>& corner) {
    Mesh& target = meshFor(paint);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            addVertex(corner(row, column), paint);
            if (row == 0 || column == 0) continue;
            const std::size_t here = target.vertices.size() - 1;
            // A row has columns + 1 corners: with 8 columns, corner 20 lies above corner 11.
            const std::size_t under = here - columns - 1;

            // The two halves are cut along opposite diagonals, so that a symmetric shape stays symmetric.
            const bool firstHalf = column * 2 <= columns;
            addTriangle(target, under - 1, under, firstHalf ? here : here - 1);
            addTriangle(target, here - 1, here, firstHalf ? under - 1 : under);
        }
    }
}

void Sculptor::decal(const Profile& surface, const std::vector<vec2>& outline, float raise,
                     const Paint& paint) {
    Mesh& target = meshFor(paint);
    const std::size_t first = target.vertices.size();
    for (const vec2 point : outline) {
        Profile::Spot spot = surface.seenAt(point);
        // The triangles are flat between their corners, so on a bulging shape the raise has to be
        // enough to keep them from sinking in.
        spot.position.z += raise;
        addVertex(spot, paint);
    }
    for (std::size_t i = first + 2; i < target.vertices.size(); ++i) addTriangle(target, first, i - 1, i);
}

void Sculptor::addVertex(const Profile::Spot& spot, const Paint& paint) {
    // The picture is looked up at the point before placing and mirroring, so both sides of the
    // body get the same part of it. The paint's uv must be set, as calling an empty std::function
    // throws.
    Vertex vertex{.position = onSide(side, placement.toOuter(spot.position)),
                  .normal = onSide(side, placement.rotation * spot.normal),
                  .uv = paint.uv(spot.position),
                  .color = paint.color};
    // The bones go by the final height, so this has to follow the placement.
    attachToBones(vertex, joints);
    meshFor(paint).vertices.push_back(vertex);
}

} // namespace drovana
