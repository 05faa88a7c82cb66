/*
 * Sets up the physical side of the arena: the ball's body, and boxes for floor, walls, boards and
 * stanchions. It takes its measures from the same constants as the scenery, which has no
 * colliders, so a changed measure moves both. A shared helper makes each box with a wall's bounce,
 * and callers then adjust bounce and layers on the collider that it returns.
 */
#include "content/arena/Solids.h"

#include "content/Sounds.h"
#include "content/arena/Court.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "match/Tags.h"

namespace drovana {
namespace {

using namespace court;

constexpr float kThickness = 4; // of the floor and of every wall
constexpr float kWallHeight = 40;
// One ball's width, so that a ball has to be wholly over the line before it touches a barrier
// there.
constexpr float kLineMargin = 2 * kBallRadius;

constexpr float kBallMass = 0.6F;
constexpr float kAirDrag = 0.55F;    // a second; without it every shot flies over the board
constexpr float kRollingDrag = 0.8F; // a second

// The ball's own bounce is 1.
constexpr float kFloorBounce = 0.7F;
constexpr float kBoardBounce = 0.55F;
constexpr float kWallBounce = 0.4F;

Collider& addBox(Node& parent, std::string name, vec3 centre, vec3 size) {
    Node& box = parent.addChild(std::move(name));
    // The centre is in world space, even under a parent that stands elsewhere, as the board's
    // does.
    box.setPosition(centre);
    auto& collider = box.add<Collider>(BoxShape{size});
    collider.bounce = kWallBounce;
    return collider;
}

// `outwards` is along x or z, and the wall's inner face lies at `distance` from the centre spot.
Collider& addWall(Node& parent, std::string name, vec3 outwards, float distance) {
    // Dropping the sign leaves the axis of the wall's thickness. For -x at 11.25 the box measures
    // 4 by 40 by 44 and is centred on x = -13.25. Every wall has the length that the long sides
    // need, so they overlap at the corners and leave no gap.
    const vec3 across = glm::abs(outwards);
    const vec3 along = vec3(1, 0, 1) - across;
    const vec3 size = across * kThickness + along * (2 * (kFloorHalfLength + kThickness)) + kUp * kWallHeight;
    // Centred on y = 0, so half of the height is below the floor and 20 units are above it.
    return addBox(parent, std::move(name), outwards * (distance + kThickness / 2), size);
}

} // namespace

Collider& addBallBody(Node& ball) {
    auto& body = ball.add<Body>();
    body.mass = kBallMass;
    body.drag = kAirDrag;
    body.angularDrag = kRollingDrag;
    body.isFast = true;

    auto& collider = ball.add<Collider>(SphereShape{kBallRadius});
    collider.layer = layers::kBall;
    collider.bounce = 1;
    return collider;
}

void addFloorAndWalls() {
    Node& hall = createNode("Hall");
    const vec3 size{2 * (kFloorHalfWidth + kThickness), kThickness, 2 * (kFloorHalfLength + kThickness)};
    // Sunk by half its thickness, so that its upper face is at y = 0.
    Collider& floor = addBox(hall, names::kFloor, -kUp * kThickness / 2.0F, size);
    floor.node().setTag(tags::kGround);
    floor.bounce = kFloorBounce;
    floor.meets = layers::kBall; // players keep their height by themselves

    for (const float side : {-1.0F, 1.0F}) {
        addWall(hall, "Wall", side * kRight, kFloorHalfWidth);
        addWall(hall, "Wall", side * kForward, kFloorHalfLength);
    }
}

Node& addBasket(float end) {
    Node& basket = createNode("Basket").setTag(tags::kGoalRings);
    // The basket's origin is the ring's centre, so the ring below needs no position of its own.
    basket.setPosition(ringCentre(end));

    const vec3 boardCentre{0, kBoardBottom + kBoardHeight / 2, end * (kBoardZ + kBoardThickness / 2)};
    Collider& board =
        addBox(basket, names::kBoard, boardCentre, {kBoardWidth, kBoardHeight, kBoardThickness});
    board.bounce = kBoardBounce;
    board.meets = layers::kBall;
    addBoardSound(board.node());

    Node& ring = basket.addChild("Ring");
    // A closed cylinder and not a hoop: the collider has no hole for the ball.
    auto& disc = ring.add<Collider>(CylinderShape{kRingRadius, kRingThickness});
    disc.bounce = kBoardBounce;
    disc.meets = layers::kBall;
    return ring;
}

void addStanchion(float end) {
    const vec3 counterweight{1.4F, 1, 1.4F};
    Node& stanchion = createNode("Stanchion");
    // Both boxes rest on the floor, being raised by half their height. Unlike the board they set
    // no layers of their own.
    addBox(stanchion, "Post", {0, kPostPadHeight / 2, end * kPostZ},
           {kPostPadWidth, kPostPadHeight, kPostPadWidth});
    addBox(stanchion, "Counterweight", {0, counterweight.y / 2, end * (kPostZ + 0.45F)}, counterweight);
}

Collider& addBeyondSideLine(Node& parent, std::string name, float side) {
    // `side` is 1 or -1, as it also scales the distance. The inner face is at 9.3.
    return addWall(parent, std::move(name), side * kRight, kHalfWidth + kLineMargin);
}

Collider& addBeyondBaseline(Node& parent, std::string name, float end) {
    // The inner face is at 15.3, again a ball's width past the line.
    return addWall(parent, std::move(name), end * kForward, kHalfLength + kLineMargin);
}

} // namespace drovana
