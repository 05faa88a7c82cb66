/*
 * Sets up balls, walkers, floors and triggers in an empty world, ticks it and checks both the
 * motion and the callbacks that each side receives. Each object carries a log component that turns
 * callbacks into text, so a test compares whole histories, including events that must not come.
 * The nodes belong to the world and a Thing only refers to them, so it can be copied, returned or
 * dropped freely.
 */
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/Ray.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactLog : public Component {
public:
    std::vector<std::string> lines;
    // Only counted, since a stay comes on each tick that a contact lasts.
    int stays = 0;

private:
    void onContactStart(Collider& other) override { lines.push_back("start " + other.node().name); }
    void onContactStay(Collider& /*other*/) override { ++stays; }
    void onContactEnd(Collider& other) override { lines.push_back("end " + other.node().name); }
    void onTriggerEnter(Collider& other) override { lines.push_back("enter " + other.node().name); }
    void onTriggerExit(Collider& other) override { lines.push_back("exit " + other.node().name); }
};

struct Thing {
    Thing(const char* name, ColliderShape shape, vec3 position, bool hasBody)
        : node(createNode(name)),
          body(hasBody ? &node.add<Body>() : nullptr),
          collider(node.add<Collider>(shape)),
          log(node.add<ContactLog>()) {
        node.setPosition(position);
    }

    // Must be declared first: members are initialised in this order, and the other three are added
    // to this node.
    Node& node;
    Body* body;
    Collider& collider;
    ContactLog& log;
};

Thing makeBall(vec3 position) {
    Thing ball("ball", SphereShape{0.15F}, position, true);
    ball.body->isFast = true;
    return ball;
}

Thing makeFloor() {
    // Centred half a unit down, so that its top surface is at height 0.
    return {"floor", BoxShape{{60, 1, 60}}, {0, -0.5F, 0}, false};
}

Thing makeWalker(const char* name, vec3 position) {
    Thing walker(name, CapsuleShape{0.3F, 2}, position, true);
    // The capsule is 2 high, so this puts the walker's feet at the node's position.
    walker.collider.centre = {0, 1, 0};
    walker.body->isWalker = true;
    return walker;
}

using Physics = EngineTest;

TEST_F(Physics, ABallBouncesAndBothSidesHearOfIt) {
    const Thing floor = makeFloor();
    const Thing ball = makeBall({0, 2.15F, 0});
    floor.collider.bounce = 1;
    ball.collider.bounce = 0.7F;

    float highest = 0;
    for (int i = 0; i < 75; ++i) {
        tick();
        // Heights count only after the first contact, or the drop itself would be the highest.
        if (!ball.log.lines.empty()) highest = std::max(highest, ball.node.position().y);
    }
    // The ball falls 2 and keeps 0.7 of its speed, so it rises 2 * 0.49 = 0.98. The floor's bounce
    // of 1 must not win over the ball's.
    EXPECT_NEAR(highest, 0.15F + 2 * 0.7F * 0.7F, 0.1F);
    EXPECT_THAT(ball.log.lines, ElementsAre("start floor", "end floor"));
    EXPECT_THAT(floor.log.lines, ElementsAre("start ball", "end ball"));
}

TEST_F(Physics, DragAndImpulsesFollowGameTime) {
    const Thing ball = makeBall({0, 0, 0});
    ball.body->usesGravity = false;
    ball.body->mass = 2;
    ball.body->drag = 0.55F;
    ball.body->applyImpulse({20, 0, 0});

    Time::setScale(0);
    tick(10);
    EXPECT_EQ(ball.node.position().x, 0);

    Time::setScale(0.5F);
    tickFor(2);
    // The impulse gives 20 / 2 = 10. Two seconds at half scale are one second of game time for the
    // drag.
    EXPECT_NEAR(ball.body->velocity().x, 10 * std::exp(-0.55F), 0.01F);

    ball.body->setSimulated(false);
    EXPECT_EQ(ball.body->velocity(), vec3(0));
}

TEST_F(Physics, AFastBallNeverPassesThroughAThinDisc) {
    const Thing disc("disc", CylinderShape{0.3F, 0.06F}, {0, 0, 0}, false);
    const Thing ball = makeBall({0, 0, 0});
    for (int start = 0; start < 40; ++start) {
        // The ball covers 0.67 in a tick, far more than the disc's thickness. The starts spread
        // over about the same distance, so the disc is met at many points of a step.
        ball.node.setPosition({0, 2 + 0.017F * static_cast<float>(start), 0});
        ball.body->setVelocity({0, -40, 0});
        tick(6);
        ASSERT_GT(ball.node.position().y, 0) << start;
    }
}

TEST_F(Physics, AWalkerTouchesAHeldBallWithoutBeingPushed) {
    const Thing walker = makeWalker("walker", {0, 0, 0});
    const Thing ball = makeBall({0.4F, 1, 0});
    ball.body->setSimulated(false);
    ball.collider.passesThrough = kAllLayers;
    tick(5);
    EXPECT_THAT(walker.log.lines, ElementsAre("start ball"));
    // The first of the five ticks reports the start and the other four are stays.
    EXPECT_EQ(walker.log.stays, 4);
    EXPECT_EQ(walker.node.position(), vec3(0));
}

TEST_F(Physics, WalkersPushEachOtherAsideAndDoNotGlide) {
    const Thing left = makeWalker("left", {0, 0, 0});
    const Thing right = makeWalker("right", {0.2F, 0, 0});
    tickFor(3);
    // Two radii of 0.3 make 0.6; a larger distance would mean that they slid on after parting.
    EXPECT_NEAR(right.node.position().x - left.node.position().x, 0.6F, 0.02F);
    EXPECT_EQ(left.node.position().y, 0);
}

TEST_F(Physics, SwitchingOrResizingAColliderReportsNoEnd) {
    const Thing walker = makeWalker("walker", {0, 0, 0});
    const Thing ball = makeBall({0.4F, 1, 0});
    ball.body->setSimulated(false);
    ball.collider.passesThrough = kAllLayers;
    tick();
    walker.collider.setEnabled(false);
    tick();
    walker.collider.setEnabled(true);
    tick();
    walker.collider.shape = CapsuleShape{0.003F, 0};
    tick(2);
    // The second start comes from switching the collider back on. Code that pairs starts with ends
    // must not count on an end in these cases.
    EXPECT_THAT(ball.log.lines, ElementsAre("start walker", "start walker"));
}

TEST_F(Physics, ATriggerSeesBodiesMovedByCodeAndWhatIsAlreadyInside) {
    const Thing floor = makeFloor();
    const Thing zone("zone", BoxShape{{2, 2, 2}}, {5, 0, 0}, false);
    zone.collider.isTrigger = true;
    const Thing ball = makeBall({0, 0.5F, 0});
    ball.body->setSimulated(false);
    tick();
    ball.node.setPosition({5, 0.5F, 0});
    tick();
    // Switching the zone off reports no exit, and switching it on again reports the ball inside as
    // entering anew.
    zone.node.setActive(false);
    tick();
    zone.node.setActive(true);
    tick();
    ball.node.setPosition({0, 0.5F, 0});
    tick();
    EXPECT_THAT(zone.log.lines, ElementsAre("enter ball", "enter ball", "exit ball"));
    // The zone reaches into the floor, but neither has a body, so nothing is reported.
    EXPECT_THAT(floor.log.lines, IsEmpty());
}

TEST_F(Physics, AColliderOnAChildReportsToItsBody) {
    const Thing walker = makeWalker("walker", {0, 0, 0});
    Node& arm = walker.node.addChild("arm");
    arm.local.position = {0, 3, 0};
    arm.add<Collider>(BoxShape{{0.4F, 0.4F, 0.4F}});
    const Thing ball = makeBall({0, 3.5F, 0});
    tickFor(0.4F);
    EXPECT_THAT(walker.log.lines, ElementsAre("start ball"));
    // The ball hears the name of the child that holds the collider, while the callback on the
    // other side goes to the walker.
    EXPECT_THAT(ball.log.lines, ElementsAre("start arm"));
}

TEST_F(Physics, LayersThatDoNotMeetIgnoreEachOther) {
    const Thing floor = makeFloor();
    const Thing ball = makeBall({0, 0.5F, 0});
    ball.collider.layer = 2;
    // One side's refusal is enough; the ball's own meets is left as it was.
    floor.collider.meets = 1;
    tickFor(1);
    EXPECT_LT(ball.node.position().y, -2);
    EXPECT_THAT(ball.log.lines, IsEmpty());
}

TEST_F(Physics, ARayHitsTheNearestColliderThatItDoesNotStartIn) {
    makeBall({0, 1, 0});
    // Made before the nearer box, so that the order of creation cannot give the right answer.
    const Thing far("far", BoxShape{}, {0, 1, 4}, false);
    const Thing near("near", BoxShape{}, {0, 1, 2}, false);

    const auto hit = castRay({0, 1, 0}, kForward, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->node().name, "near");
    EXPECT_NEAR(hit->distance, 1.5F, 0.01F);
    // The ball around the ray's origin is left out here too, which leaves the two boxes.
    EXPECT_EQ(castRayThroughAll({0, 1, 0}, kForward, 5).size(), 2);
    EXPECT_FALSE(castRay({0, 1, 0}, kForward, 1));
}

} // namespace
} // namespace drovana
