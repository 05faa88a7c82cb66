/*
 * Checks how animation states are chosen, blended and reported, on a skeleton small enough to work
 * out by hand. Clips are built in code with known yaws and event times, and the fixture writes
 * events and state exits into one list, so their order is tested too. The yaw of the tip socket
 * shows which pose is in force.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

using Happenings = std::vector<std::string>;

// An arm of length 1 that hinges at height 1, with a socket at its tip.
SkeletonPtr armSkeleton() {
    return std::make_shared<Skeleton>(Skeleton{{{-1, vec3(0)}, {0, kUp}}, {{"tip", 1, kForward}}});
}

// Two frames in which only bone 1, the arm, turns. The pace is the ground speed that the take
// belongs to.
Clip::Take swing(float fromYaw, float toYaw, float pace = 0) {
    Clip::Take take{pace, std::vector<Posture>(2)};
    take.frames[0].turns[1] = rotationAbout(kUp, fromYaw);
    take.frames[1].turns[1] = rotationAbout(kUp, toYaw);
    return take;
}

ClipPtr loop(const std::string& name, std::vector<Clip::Take> takes) {
    return std::make_shared<Clip>(Clip{name, 1, true, std::move(takes), {{0, name + " begins"}}});
}

// Its event falls at 0.5 of a clip of length 1, so tests can act before or after it.
ClipPtr action(const std::string& name) {
    return std::make_shared<Clip>(Clip{name, 1, false, {swing(0, 90)}, {{0.5F, name}}});
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        animator.addSockets();
        for (const char* event : {"throw", "wave"})
            animator.bindEvent(event, [=, this] { seen.push_back(event); });
        animator.onStateExit = [this] { seen.push_back("exit"); };
    }

    void act(float which) {
        animator.setFloat("which", which);
        animator.trigger("act");
    }

    // Taking away the hinge's height leaves the arm's direction, whose angle to forward is the yaw
    // without a sign.
    float tipYaw() { return angleBetween(kForward, figure.findNamed("tip")->local.position - kUp); }

    Node& figure = createNode("figure");
    // The first two states follow from the moving parameter alone. The other two also need the act
    // trigger, and which decides between them.
    Animator& animator = figure.add<Animator>(
        armSkeleton(),
        std::vector<Animator::State>{{loop("stand", {swing(0, 0)}), {{"moving", 0}}},
                                     {loop("run", {swing(20, 20), swing(80, 80, 6)}), {{"moving"}}},
                                     {action("throw"), {{"which", 1}}, "act"},
                                     {action("wave"), {{"which", 2}}, "act"}});
    Happenings seen;
};

TEST_F(AnimatorTest, AnActionPlaysToItsEndWhateverTheParametersDo) {
    act(1);
    tickFor(0.2F);
    animator.setBool("moving", true);
    animator.setFloat("which", 2);
    // Now 0.9 seconds in: the event at 0.5 has come, but the clip has not ended, so there is no
    // exit yet.
    tickFor(0.7F);
    EXPECT_EQ(seen, Happenings{"throw"});
    tickFor(2);
    EXPECT_EQ(seen, (Happenings{"throw", "exit"}));
    EXPECT_EQ(animator.leadingClip()->name, "run");
}

TEST_F(AnimatorTest, AReplacedActionLosesItsEventsAndItsExit) {
    act(1);
    // Just short of the throw's event at 0.5, so the replacement must suppress it.
    tickFor(0.45F);
    act(2);
    tickFor(3);
    EXPECT_EQ(seen, (Happenings{"wave", "exit"}));
}

TEST_F(AnimatorTest, AnActionWaitsOutAPause) {
    Time::setScale(0);
    act(1);
    tickFor(2);
    EXPECT_TRUE(seen.empty());
    Time::setScale(1);
    tickFor(2);
    EXPECT_EQ(seen, (Happenings{"throw", "exit"}));
}

TEST_F(AnimatorTest, SocketsMoveWithoutDrawingAndAgreeWithTheSkinInAFade) {
    animator.setBool("moving", true);
    // Four ticks are within the fade from yaw 0 to 20, so the tip must be clear of both ends.
    tick(4);
    EXPECT_GT(tipYaw(), 2);
    EXPECT_LT(tipYaw(), 18);

    std::vector<glm::mat4> matrices;
    animator.boneMatrices(matrices);
    const vec3 drawnTip = matrices[1] * vec4(kUp + kForward, 1);
    EXPECT_LT(glm::distance(drawnTip, figure.findNamed("tip")->local.position), 1e-5F);
}

TEST_F(AnimatorTest, TakesFollowTheGroundSpeedButNotATeleport) {
    animator.setBool("moving", true);
    figure.turn(70);
    for (int i = 0; i < 60; ++i) {
        // Speed 3 lies halfway between the paces 0 and 6, which gives (20 + 80) / 2 = 50. The
        // single jump at tick 58 would pull the yaw towards 80 if it counted as speed.
        figure.move(figure.forward() * (i == 58 ? 500.0F : 3.0F) * Time::kTickLength);
        tick();
    }
    EXPECT_NEAR(tipYaw(), 50, 0.5F);
}

using ClipPlayerTest = EngineTest;

TEST_F(ClipPlayerTest, AskingEveryFrameDoesNotRestartALoop) {
    auto& player = createNode("figure").add<ClipPlayer>(
        armSkeleton(), std::vector{action("wave"), loop("run", {swing(0, 90)})});
    int laps = 0;
    player.bindEvent("run begins", [&] { ++laps; });
    player.setSpeed("run", 1.5F);
    for (int i = 0; i < 3 * Time::kTicksPerSecond; ++i) {
        player.crossFade("run");
        tick();
    }
    // Three seconds at speed 1.5 make 4.5 laps, which begin at 0, 1, 2, 3 and 4.
    EXPECT_EQ(laps, 5);
}

} // namespace
} // namespace drovana
