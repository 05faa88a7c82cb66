/*
 * Lays out the ring around the court as an octagon: a rectangle with its corners cut off, which
 * grows outwards by depth. Even sides run along the floor's edges and odd ones across the corners.
 * length() and point() hold the geometry, and the other functions turn their results into quads
 * for a mesh.
 */
#include "content/arena/Bowl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/arena/Court.h"
#include "engine/render/MeshBuilder.h"

namespace drovana::bowl {
namespace {

constexpr float kCornerCut = 2;
constexpr float kRoot2 = std::numbers::sqrt2_v<float>;
// Neighbouring sides face 45 degrees apart, so each end of a side gains tan(22.5°), about 0.414,
// for each unit outwards.
constexpr float kWidening = 2 * (kRoot2 - 1); // of an octagon's side, for each unit outwards

} // namespace

float length(int side, float depth) {
    const float half = side % 4 == 0 ? court::kFloorHalfLength : court::kFloorHalfWidth;
    // At depth 0 a corner side is 2 times the root of 2, about 2.83 long; at depth 1 it is about
    // 3.66.
    return (side % 2 == 0 ? 2 * (half - kCornerCut) : kRoot2 * kCornerCut) + kWidening * depth;
}

vec3 point(int side, float along, Level level) {
    const vec3 out = rotationAbout(kUp, 45 * static_cast<float>(side)) * kRight;
    // Rounding turns a diagonal such as (0.71, 0, 0.71) into (1, 0, 1), and clears the tiny
    // remainders that a rotation leaves on the straight sides.
    const vec3 quadrant = glm::round(out);
    // The middle of a cut corner lies half the cut, 1 unit, inside the rectangle on both axes.
    const float cut = side % 2 == 0 ? 0 : kCornerCut / 2;
    const vec3 middle = quadrant * (vec3(court::kFloorHalfWidth, 0, court::kFloorHalfLength) - cut);
    return middle + out * level.depth + glm::cross(kUp, out) * along + kUp * level.height;
}

void addPanel(MeshBuilder& mesh, int side, vec2 along, Level from, Level to) {
    // The same two offsets serve both levels, so the panel's ends are parallel, unlike those of a
    // band, which meet the next side.
    mesh.quad(point(side, along.x, from), point(side, along.x, to), point(side, along.y, to),
              point(side, along.y, from));
}

void addBand(MeshBuilder& mesh, int side, Level from, Level to, float gap) {
    const float inner = length(side, from.depth) / 2;
    const float outer = length(side, to.depth) / 2;
    if (gap <= 0) {
        mesh.quad(point(side, -inner, from), point(side, -outer, to), point(side, outer, to),
                  point(side, inner, from));
        return;
    }
    // The gap is as wide at the outer level as at the inner. One wider than the inner edge is cut
    // down to it, which leaves just the slanted ends.
    const float middle = std::min(gap, 2 * inner) / 2;
    mesh.quad(point(side, -inner, from), point(side, -outer, to), point(side, -middle, to),
              point(side, -middle, from));
    mesh.quad(point(side, middle, from), point(side, middle, to), point(side, outer, to),
              point(side, inner, from));
}

void addPictureRing(MeshBuilder& mesh, Level from, Level to, float repeat) {
    float perimeter = 0;
    for (int side = 0; side < kSides; ++side) perimeter += length(side, from.depth);
    // The repeat is stretched to fit a whole number of times: a perimeter of 101 with a repeat of
    // 8 gives 12.6, so 13 pictures, and the ring closes without a seam.
    const float repeatsPerUnit = std::round(perimeter / repeat) / perimeter;

    // One picture is centred on the far side.
    mesh.uvArea.max.x = 0.5F - length(kFarSide, from.depth) / 2 * repeatsPerUnit;
    for (int side = 0; side < kSides; ++side) {
        // Each side begins where the last one stopped. The caller's vertical range is kept, but
        // the horizontal one is overwritten and stays changed afterwards.
        mesh.uvArea.min.x = mesh.uvArea.max.x;
        mesh.uvArea.max.x += length(side, from.depth) * repeatsPerUnit;
        addBand(mesh, side, from, to);
    }
}

} // namespace drovana::bowl
