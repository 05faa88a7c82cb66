/*
 * Builds the floor as two models on one node: a grid of planks with the lamps' light baked into
 * its vertex colours, and just above it a single mesh with all the painted lines. Only one half of
 * the court is described. It is painted twice, the second time with the mesh builder turned by 180
 * degrees, so whatever is added to a half appears at both ends.
 */
#include "content/arena/Floor.h"

#include <cmath>

#include "content/arena/Court.h"
#include "content/arena/Stadium.h"
#include "content/arena/Varnish.h"
#include "core/DataHandler.h"
#include "engine/Assets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"

namespace drovana {
namespace {

using namespace court;

// These agree with the paint of art/pictures/floors/_court.svg.
constexpr float kKeyHalfWidth = 2.45F;
constexpr float kFreeThrowZ = 9.2F;
constexpr float kFreeThrowRadius = 1.8F;
constexpr float kCentreRadius = 2.5F;

constexpr float kNoChargeRadius = 1.3F;
// About 0.227 units, of which the visible line takes 0.085.
constexpr float kStripWidth = kLineWidth * 32 / 12; // with the clear margins of the line's texture
constexpr float kPaintHeight = 0.003F;

// The lamps pool on the middle of each half, and the light falls off towards the boards.
float lightAt(vec3 point) {
    // Brightest at 6 units either side of the halfway line. The centre spot gets 0.99, and the
    // floor's corners, beyond the end of the slope, 0.74.
    const vec2 fromLamp{point.x / kFloorHalfWidth, (std::abs(point.z) - 6) / 13};
    return 1 - 0.26F * glm::smoothstep(0.35F, 1.3F, glm::length(fromLamp));
}

MeshPtr buildPlanks() {
    constexpr ivec2 kCells{12, 8};
    MeshBuilder planks;
    // The light is stored per vertex, so the floor needs inner vertices: a single quad would know
    // only its dark corners. Columns run along the court from +z to -z, and rows across it.
    planks.surface(kCells.x, kCells.y, [&](int column, int row) {
        const vec2 across = 2.0F * vec2(column, row) / vec2(kCells) - 1.0F;
        return vec3(across.y * kFloorHalfWidth, 0, -across.x * kFloorHalfLength);
    });
    for (Vertex& vertex : planks.vertices()) {
        const float light = lightAt(vertex.position);
        // Blue fades less than red and green, 0.79 against 0.74 in the corners, which leaves the
        // dim parts cool.
        vertex.color = {light, light, glm::mix(light, 1.0F, 0.2F)};
    }
    return planks.build();
}

// Points on the floor are (x, z).
void paintLine(MeshBuilder& paint, vec2 from, vec2 to) {
    // The two ends must differ, or there is no direction to normalise. The strip stops exactly at
    // them, so callers add whatever a corner needs.
    const vec2 along = glm::normalize(to - from);
    paint.surface(1, 1, [&](int side, int end) {
        const vec2 right = vec2(along.y, -along.x) * kStripWidth * (static_cast<float>(side) - 0.5F);
        const vec2 point = (end == 0 ? from : to) + right;
        return vec3(point.x, kPaintHeight, point.y);
    });
}

// Degrees go from +z towards +x.
void paintArc(MeshBuilder& paint, float centreZ, float radius, float fromDegrees, float toDegrees) {
    // Steps get shorter in angle with the root of the radius, which keeps the chords about equally
    // close to the true curve at any size. The half circle at the centre gets 26 steps, and an 18
    // degree dash 3.
    const int steps = 1 + static_cast<int>((toDegrees - fromDegrees) * std::sqrt(radius) / 11);
    paint.surface(1, steps, [&](int side, int step) {
        const float degrees =
            glm::mix(fromDegrees, toDegrees, static_cast<float>(step) / static_cast<float>(steps));
        const float reach = radius - kStripWidth * (static_cast<float>(side) - 0.5F);
        return vec3(0, kPaintHeight, centreZ) + rotationAbout(kUp, degrees) * kForward * reach;
    });
}

void paintHalf(MeshBuilder& paint) {
    constexpr float kCorner = kLineWidth / 2;
    // Side lines end on the middle of the base line, so it runs half a line's width further to
    // fill the corners.
    paintLine(paint, {-kHalfWidth - kCorner, kHalfLength}, {kHalfWidth + kCorner, kHalfLength});
    // One side line, half of the halfway line and half of the centre circle: the turned copy
    // supplies the rest.
    paintLine(paint, {kHalfWidth, -kHalfLength}, {kHalfWidth, kHalfLength});
    paintLine(paint, {kCentreRadius, 0}, {kHalfWidth, 0});
    paintArc(paint, 0, kCentreRadius, -90, 90);

    // The three-point line runs round to the base line, as the rule does.
    const float threePoint = threePointRadius();
    const float pastRing = glm::degrees(std::asin((kHalfLength - kRingZ) / threePoint));
    paintArc(paint, kRingZ, threePoint, 90 - pastRing, 270 + pastRing);
    paintArc(paint, kRingZ, kNoChargeRadius, 90, 270);
    paintLine(paint, {-kKeyHalfWidth - kCorner, kFreeThrowZ}, {kKeyHalfWidth + kCorner, kFreeThrowZ});
    paintArc(paint, kFreeThrowZ, kFreeThrowRadius, 90, 270);
    // Five dashes of 18 degrees with gaps of 16, from -77 to 77, so they lie evenly about the
    // middle of the half that faces the basket.
    for (const float dash : {-75.0F, -41.0F, -7.0F, 27.0F, 61.0F}) {
        paintArc(paint, kFreeThrowZ, kFreeThrowRadius, dash - 2, dash + 16);
    }
    for (const float side : {-1.0F, 1.0F}) {
        paintLine(paint, {side * kKeyHalfWidth, kFreeThrowZ}, {side * kKeyHalfWidth, kHalfLength});
        for (const float z : {10.4F, 11.3F, 12.2F, 13.1F}) {
            paintLine(paint, {side * kKeyHalfWidth, z}, {side * (kKeyHalfWidth + 0.25F), z});
        }
    }
}

} // namespace

void addFloor(Stadium& stadium) {
    Node& floor = stadium.node().addChild("Floor");
    floor.add<Model>(buildPlanks(), DataHandler::instance->Ground);

    MeshBuilder paint;
    paintHalf(paint);
    // The pose applies to what is added from here on, so the first half stays where it is.
    paint.pose.rotation = rotationAbout(kUp, 180);
    paintHalf(paint);
    *stadium.lines = {.texture = Assets::texture("arena/line"),
                      .blend = Material::Blend::Transparent,
                      .lit = false,
                      .layer = Material::kPaintLayer};
    floor.add<Model>(paint.build(), stadium.lines);
    floor.add<Varnish>();
}

} // namespace drovana
