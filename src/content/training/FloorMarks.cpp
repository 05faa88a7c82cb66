/*
 * Makes the marks on the training floor: lanes, numbered shooting spots, the dunk line and a
 * bobbing pointer. Curves are sampled into lists of points, and paintBetween() fills the strip
 * between two of them. Lanes and spots also get trigger volumes that carry the rule components, so
 * what the user sees and what the rules test come from the same measurements. Lane::at() is the
 * base of everything in a lane: paint, cones, volumes and the ball's place all follow it, and a
 * change there moves them together.
 */
#include "content/training/FloorMarks.h"

#include <cmath>
#include <numbers>

#include "content/arena/Court.h"
#include "content/arena/Solids.h"
#include "content/kit/Theme.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/TextModel.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "match/Player.h"
#include "modes/training/AreaBoundary.h"
#include "modes/training/ShootingArea.h"
#include "modes/training/TrainingPopUps.h"
#include "modes/training/WalkingPath.h"

namespace drovana {
namespace {

using namespace theme;
using Line = std::vector<vec3>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPaintHeight = 0.012F;
constexpr float kLineWidth = 0.18F;
constexpr float kVolumeHeight = 4;

constexpr float kLaneEnd = 4; // z
// Volumes use 12 straight stretches, while the paint uses 3 points for each, 36 steps in all.
// Every third painted point therefore falls on a joint between volumes.
constexpr int kLaneStretches = 12;
constexpr int kPointsPerStretch = 3;
constexpr float kSpotRadius = 1.4F;

// Fills the strip between two lines of as many points.
void paintBetween(MeshBuilder& paint, const Line& one, const Line& other, Color color) {
    paint.color = color;
    // The first line sets the count, so a shorter second one would be read past its end. Fewer
    // than two points paint nothing.
    for (std::size_t i = 1; i < one.size(); ++i) paint.quad(one[i - 1], one[i], other[i], other[i - 1]);
}

void addPaint(Node& parent, MeshBuilder& paint) {
    Node& node = parent.addChild("Paint");
    // The small lift keeps the paint from flickering against the floor. Lettering lies at twice
    // the height, above the paint.
    node.local.position.y = kPaintHeight;
    // Two-sided, because mirrored strips such as the left and right lane borders wind in opposite
    // directions, and one of them would otherwise vanish.
    node.add<Model>(paint.build(), makeMaterial({.blend = Material::Blend::Transparent,
                                                 .lit = false,
                                                 .twoSided = true,
                                                 .layer = Material::kReflectionLayer}));
}

// It lies on the floor and reads from the camera's side.
Node& addLettering(Node& parent, std::string text, vec3 place, float height) {
    Node& node = parent.addChild("Lettering");
    node.local = {withY(place, 2 * kPaintHeight), rotationFacing(kRight) * rotationAbout(kRight, 90)};
    auto& lettering = node.add<TextModel>();
    lettering.text = std::move(text);
    lettering.height = height;
    lettering.layer = Material::kShadowLayer;
    return node;
}

// Angles are in radians from +x towards -z.
Line arc(vec3 centre, float radius, float from, float to) {
    constexpr int kSegments = 48;
    Line line;
    // Both ends are included, so 48 segments give 49 points. With a radius of 0 they all fall on
    // the centre, which lets paintBetween() fill a disc.
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = glm::mix(from, to, static_cast<float>(i) / kSegments);
        line.push_back(centre + radius * vec3(std::cos(angle), 0, -std::sin(angle)));
    }
    return line;
}

template <class Rule>
Node& addVolume(Node& parent, ColliderShape shape, vec3 centre = vec3(0)) {
    Node& node = parent.addChild("Volume");
    auto& volume = node.add<Collider>(shape, centre);
    // The volume detects players without blocking them, and the rule sits on the same node as its
    // collider.
    volume.isTrigger = true;
    volume.meets = layers::kPlayers;
    node.add<Rule>();
    return node;
}

// A box along the way from one point to the other, whose node is at the far end.
template <class Rule>
void addStretch(Node& parent, vec3 from, vec3 to, float width) {
    const float length = glm::distance(from, to);
    // The box is shifted back by half its length, so it spans from one point to the other although
    // the node stands at the far one. The two points must differ, or there is no direction to
    // face.
    addVolume<Rule>(parent, BoxShape{{width, kVolumeHeight, length}}, -kForward * length / 2.0F).local = {
        to, rotationFacing(to - from)};
}

// Takes the slope from a point just before and one just after. At the ends of the lane these fall
// slightly outside 0 to 1, which Lane::at() accepts because it does not clamp.
vec3 headingOf(const Lane& lane, float share) {
    constexpr float kStep = 0.001F;
    return directionOf(lane.at(share + kStep) - lane.at(share - kStep));
}

// The line that keeps this far to one side of the lane's middle.
Line alongside(const Lane& lane, float offset, int segments = kLaneStretches * kPointsPerStretch) {
    Line line;
    for (int i = 0; i <= segments; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(segments);
        // For a heading of +z the cross product points to +x, so positive offsets lie on that side
        // and negative ones on the other.
        line.push_back(lane.at(share) + glm::cross(kUp, headingOf(lane, share)) * offset);
    }
    return line;
}

void paintChevron(MeshBuilder& paint, vec3 place, vec3 heading) {
    const vec3 wing = glm::cross(kUp, heading) * 0.7F;
    const Line front{place + wing, place + heading * 0.5F, place - wing};
    Line back = front;
    // The back edge is the same shape moved 0.28 against the heading, which gives the chevron an
    // even thickness along its way.
    for (vec3& point : back) point -= heading * 0.28F;
    paintBetween(paint, front, back, kWhite.withAlpha(0.6F));
}

void paintLane(Node& root, const Lane& lane) {
    MeshBuilder paint;
    const float inner = lane.halfWidth;
    const float outer = inner + kLineWidth;
    paintBetween(paint, alongside(lane, -inner), alongside(lane, inner),
                 darker(kTeal, 0.25F).withAlpha(0.72F));
    // The borders begin where the teal ends, so the transparent colours do not overlap and darken.
    for (const float side : {-1.0F, 1.0F}) {
        paintBetween(paint, alongside(lane, side * inner), alongside(lane, side * outer), kRed);
    }
    const vec3 start = lane.at(0);
    const vec3 behind = start - kForward * kLineWidth;
    const vec3 across = kRight * outer;
    // The bar can run straight along x because a lane with whole bends sets off along +z, whatever
    // its sway.
    paintBetween(paint, {start - across, start + across}, {behind - across, behind + across}, kRed);

    for (int stretch = 3; stretch < kLaneStretches; stretch += 2) {
        const float share = static_cast<float>(stretch) / kLaneStretches;
        paintChevron(paint, lane.at(share), headingOf(lane, share));
    }
    addPaint(root, paint);
}

void addCones(Node& root, const Lane& lane) {
    MeshBuilder cones;
    for (const float side : {-1.0F, 1.0F}) {
        // Nine steps give ten cones on each side. The middle of a cone is 0.42 outside the lane
        // and its base reaches 0.21 back, which just clears the red line's 0.18.
        for (const vec3& place : alongside(lane, side * (lane.halfWidth + 0.42F), kLaneStretches - 3)) {
            cones.color = kOrange;
            cones.box(place + kUp * 0.02F, {0.42F, 0.04F, 0.42F});
            cones.cylinder(place, place + kUp * 0.55F, 0.17F, 0.03F);
            cones.color = kWhite;
            // At heights 0.24 and 0.36 the cone's radius is about 0.109 and 0.078, so the white
            // band stands out by some 0.007 and stays visible.
            cones.cylinder(place + kUp * 0.24F, place + kUp * 0.36F, 0.116F, 0.086F);
        }
    }
    root.addChild("Cones").add<Model>(cones.build(), makeMaterial());
}

// A player's body touches the edge when his feet are on the red line.
void addLaneVolumes(Node& root, const Lane& lane) {
    constexpr float kEdgeThickness = 0.1F;
    constexpr float kAllowance = kLineWidth + Player::kCapsuleRadius;
    const Line middle = alongside(lane, 0, kLaneStretches);
    const Line left = alongside(lane, -lane.halfWidth - kAllowance, kLaneStretches);
    const Line right = alongside(lane, lane.halfWidth + kAllowance, kLaneStretches);
    // Neighbouring stretches share a point, so the path and its two edges run on without gaps
    // along the lane.
    for (int i = 1; i <= kLaneStretches; ++i) {
        addStretch<WalkingPath>(root, middle[i - 1], middle[i], 2 * lane.halfWidth);
        addStretch<AreaBoundary>(root, left[i - 1], left[i], kEdgeThickness);
        addStretch<AreaBoundary>(root, right[i - 1], right[i], kEdgeThickness);
    }
    const vec3 back = -kForward * kAllowance;
    // This edge closes the lane behind the start, as far back as the side edges stand out. The far
    // end has none, so the user can run on to the ring.
    addStretch<AreaBoundary>(root, left.front() + back, right.front() + back, kEdgeThickness);
}

} // namespace

// The cosine makes x equal to sway at the far end, and whole bends make the lane straight along z
// at both ends. With sway 2 and one bend, x goes from -2 through 0 to 2.
vec3 Lane::at(float share) const {
    return {sway * std::cos(kPi * static_cast<float>(bends) * (1 - share)), 0,
            glm::mix(start, kLaneEnd, share)};
}

vec3 Lane::ballSpot() const {
    constexpr float kLead = 3.4F;
    // Turns a lead in z into a share of the lane: from a start of -6 it is 3.4 / 10 = 0.34, which
    // puts the ball at z -2.6. The start has to lie below the lane's end.
    return at(kLead / (kLaneEnd - start)) + kUp;
}

void buildLane(Node& root, const Lane& lane) {
    paintLane(root, lane);
    addCones(root, lane);
    addLaneVolumes(root, lane);
}

// The trigger is half a body radius smaller than the disc, so a player first touches it when his
// middle is half a body radius outside the disc's edge. The spot is left inactive and has to be
// switched on before it counts.
void addShootingSpot(Node& parent, vec3 place, int number) {
    Node& spot = addVolume<ShootingArea>(
        parent, CylinderShape{kSpotRadius - Player::kCapsuleRadius / 2, kVolumeHeight});
    spot.local.position = place;
    spot.setActive(false);

    const auto circle = [](float radius) { return arc(vec3(0), radius, 0, 2 * kPi); };
    MeshBuilder paint;
    paintBetween(paint, circle(0), circle(kSpotRadius), darker(kTeal, 0.25F).withAlpha(0.85F));
    paintBetween(paint, circle(kSpotRadius), circle(kSpotRadius + kLineWidth), kGold);
    addPaint(spot, paint);
    addLettering(spot, toText(number), vec3(0), 1.5F);
}

Node& addDunkLine(Node& parent) {
    constexpr float kRiseToRing = court::kRingHeight - 1; // from a carried ball
    constexpr float kBandWidth = 1.5F;
    constexpr float kRange = TrainingPopUps::kDunkRange;
    // The dunk range is measured through the air, so the floor radius is the level side of a right
    // triangle: a range of 5 with a rise of 3 would leave 4. The range must exceed the rise, or
    // the root has no real value.
    const float radius = std::sqrt(kRange * kRange - kRiseToRing * kRiseToRing);
    const vec3 centre = withY(court::ringCentre(1), 0);
    // The arc runs past a half circle by this angle on each side, which brings the ends of its
    // outer edge exactly to the baseline.
    const float overlap = std::asin((court::kHalfLength - court::kRingZ) / radius); // on to the baseline
    const auto curve = [&](float reach) { return arc(centre, reach, -overlap, kPi + overlap); };

    MeshBuilder paint;
    paintBetween(paint, curve(radius - kBandWidth), curve(radius - kLineWidth), kPurple.withAlpha(0.85F));
    paintBetween(paint, curve(radius - kLineWidth), curve(radius), kWhite);

    Node& line = parent.addChild("Dunk line");
    addPaint(line, paint);
    for (const float degrees : {-50.0F, -25.0F, 0.0F, 25.0F, 50.0F}) {
        const quat turn = rotationAbout(kUp, degrees);
        // The words stand 0.84 inside the outer edge, halfway across the purple band that runs
        // from 1.5 to 0.18 inside it.
        const vec3 place = centre - turn * kForward * (radius - (kBandWidth + kLineWidth) / 2);
        // Words on the +x side are turned half round. The 0.1 margin keeps a rounding error from
        // turning the middle one.
        const quat upright = rotationAbout(kUp, place.x > 0.1F ? 180 : 0); // as the camera sees it
        addLettering(line, "DUNK", place, 0.85F).local.rotation = turn * upright * rotationAbout(kRight, 90);
    }
    return line;
}

Node& addPointer(Node& parent, float height) {
    MeshBuilder arrow;
    arrow.color = kGold;
    // The cone starts at radius 0 and widens upwards, so the arrow points down and its tip is at
    // the node's origin. The height given is therefore the tip's lowest point, from which it bobs
    // up by 0.35.
    arrow.cylinder(vec3(0), kUp * 0.5F, 0, 0.36F, 12);
    arrow.cylinder(kUp * 0.5F, kUp * 0.95F, 0.15F, 0.15F, 12);

    Node& pointer = parent.addChild("Pointer");
    pointer.local.position.y = height;
    pointer.add<Model>(arrow.build(), makeMaterial({.gloss = 0.4F}));
    moveTo(pointer, kUp * (height + 0.35F),
           {.duration = 0.45F, .ease = Ease::InOutSine, .loop = Tween::Loop::PingPong});
    return pointer;
}

} // namespace drovana
