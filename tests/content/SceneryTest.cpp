/*
 * Runs the built court scenery in a test world and checks what a player would see. The fixture
 * passes the start-up, then builds the scenery inside construct, and the tests step the driver and
 * read the nodes back. They cover the nets' reaction to the ball, the seat colour of the floors
 * and the effects that end by themselves.
 */
#include <set>

#include "content/arena/Court.h"
#include "content/arena/Net.h"
#include "content/arena/Scenery.h"
#include "content/arena/Stadium.h"
#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/scene/World.h"
#include "support/GameTest.h"

namespace drovana {
namespace {

class SceneryTest : public GameTest {
protected:
    SceneryTest() {
        driver.passStartUp();
        World::current().construct([this] { scenery = buildScenery(); });
    }

    static bool isSwinging(const Net& net) {
        std::vector<glm::mat4> bones;
        net.boneMatrices(bones);
        // An exact comparison, so a net counts as settled when its second bone is back at
        // identity.
        return bones[1] != glm::mat4(1);
    }

    Scenery scenery;
};

TEST_F(SceneryTest, OnlyTheNetThatTheBallDropsIntoSwingsAndThenSettles) {
    Node& ball = createNode("Ball");
    scenery.followBall(ball);
    // Starts 0.2 above the ring; the later move of 0.4 ends 0.2 below it, so the ball crosses the
    // ring's plane downwards.
    ball.setPosition(court::ringCentre(-1) + kUp * 0.2F);
    driver.step(5);
    EXPECT_FALSE(isSwinging(*scenery.nets[1]));

    ball.move(-kUp * 0.4F);
    driver.step(5);
    EXPECT_FALSE(isSwinging(*scenery.nets[0]));
    EXPECT_TRUE(isSwinging(*scenery.nets[1]));
    EXPECT_TRUE(eventually([&] { return !isSwinging(*scenery.nets[1]); }, 5));
}

TEST_F(SceneryTest, EachFloorBringsSeatsOfItsOwn) {
    std::set<float> reds;
    for (int floor = 0; floor < BasketBallConstants::kStadiumCount; ++floor) {
        DataHandler::instance->setupGroudTexture(floor);
        driver.step();
        reds.insert(scenery.root->get<Stadium>()->seats->color.r);
    }
    // A set drops duplicates, so the sizes match when no two floors share a red value.
    EXPECT_EQ(std::ssize(reds), BasketBallConstants::kStadiumCount);
}

TEST_F(SceneryTest, EffectsRemoveThemselves) {
    const DataHandler& hub = *DataHandler::instance;
    for (const TemplateName& name :
         {hub.ExplosionBolt, hub.cashExplodeEffect, TemplateName("Prefabs/BlockExplosive")}) {
        const Ref<Node> effect = instantiate(name);
        ASSERT_TRUE(effect) << name;
        EXPECT_TRUE(eventually([&] { return !effect; }, 6)) << name;
    }
}

} // namespace
} // namespace drovana
