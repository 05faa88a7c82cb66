/*
 * Plays an athlete's animations tick by tick and measures what they do in the world: where the
 * ball is at a release, how soon events come, where a dunker ends up and how far a planted foot
 * slides. For shots, passes and dunks, perform starts an action and returns the hand's place and
 * the time at its event. The foot test moves the node itself and reads the bone matrices.
 */
#include <algorithm>

#include "content/arena/Court.h"
#include "content/people/Anatomy.h"
#include "content/people/Athlete.h"
#include "match/Tags.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

// Values of "action_blend" that choose the action to play; they must agree with the athlete's
// animator.
constexpr float kPassBlend = 2;
constexpr float kDunkBlend = 3;
constexpr float kJumpShotBlend = 5;
constexpr float kSidePassBlend = 6;
constexpr float kShotBlend = 7;

class AthleteTest : public EngineTest {
protected:
    struct Release {
        vec3 ball{0}; // where it was seen when the event came
        float seconds = 0;
    };

    Release perform(Animator& animator, float actionBlend, const char* event) {
        const Node& hand = *animator.node().findNamed(names::kBallInHand);
        // Shared with the callback, which stays valid even if the animator calls it after perform
        // has returned.
        auto released = std::make_shared<bool>(false);
        animator.bindEvent(event, [released] { *released = true; });
        animator.setFloat("action_blend", actionBlend);
        animator.trigger("ACTION");

        Release release;
        // The hand is read before each tick, so the result is its place at the start of the tick
        // that brought the event. The time includes that tick: an event in the third gives three
        // tick lengths. One that never comes ends the loop at about 5 seconds, beyond the limits
        // of the shot and pass tests.
        for (; !*released && release.seconds < 5; release.seconds += Time::kTickLength) {
            release.ball = hand.position();
            tick();
        }
        return release;
    }
};

TEST_F(AthleteTest, ShotsLeaveTheHandAtTheHeightsThatScore) {
    // The height depends on leapsToShoot alone; both blends must reach the same one.
    for (const auto& [leaps, height] : {std::pair{false, 2.05F}, {true, 2.7F}}) {
        for (const float blend : {kShotBlend, kJumpShotBlend}) {
            const Athlete shooter = addAthlete(createNode("shooter"), {.leapsToShoot = leaps});
            const Release release = perform(shooter.animator, blend, athlete::kThrow);
            EXPECT_NEAR(release.ball.y, height, 0.02F);
            EXPECT_NEAR(release.ball.x, 0, 0.05F);
            EXPECT_LT(release.seconds, 0.45F);
        }
    }
}

TEST_F(AthleteTest, PassesLeaveEarlyAndEnd) {
    for (const float blend : {kPassBlend, kSidePassBlend}) {
        Animator& animator = addAthlete(createNode("passer"), {}).animator;
        EXPECT_LT(perform(animator, blend, athlete::kPass).seconds, 0.2F);
        // A second pass on the same animator, timed from its own trigger and not from the release
        // above.
        EXPECT_LT(perform(animator, blend, athlete::kEndPass).seconds, 0.5F);
    }
}

TEST_F(AthleteTest, ADunkReachesTheRingFromAnyDistanceAndLandsWithoutASnap) {
    const vec3 ring = court::ringCentre(-1);
    // On the floor these gaps are 0, about 0.36, 2.7 and 3.9 long; the last is the root of 3.6
    // squared plus 1.5 squared.
    for (const vec3 gap : {vec3(0), vec3(0.3F, 0, 0.2F), vec3(0, 0, 2.7F), vec3(-3.6F, 0, 1.5F)}) {
        Node& node = createNode("dunker");
        node.setPosition(withY(ring, 0) + gap);
        const Athlete dunker = addAthlete(node, {});
        dunker.leap.target = [ring] { return ring; };

        for (int attempt = 0; attempt < 2; ++attempt) {
            const vec3 ball = perform(dunker.animator, kDunkBlend, athlete::kDunkThrow).ball;
            // Pressed onto the ring, over its middle.
            EXPECT_NEAR(ball.y, ring.y + court::kBallRadius, 0.02F);
            EXPECT_LT(glm::length(withY(ball - ring, 0)), 0.1F);

            const vec3 underTheRelease = node.position();
            tickFor(2);
            EXPECT_LT(glm::distance(node.position(), underTheRelease), 0.02F);
            // The dunk has carried the node to the ring, so adding the gap again gives the second
            // attempt about the same run-up.
            node.move(gap);
        }
    }
}

TEST_F(AthleteTest, APlantedFootDoesNotSkate) {
    const int foot = bone::of(BodySide::Right, bone::Foot);
    // A point at floor height, 0.13 ahead of the foot's joint in the rest pose. The 1 makes the
    // bone matrix move it as well as turn it.
    const vec4 ballOfFoot{withY(jointOf(foot), 0) + kForward * 0.13F, 1};
    for (const float speed : {2.7F, 4.0F, 5.0F, 7.0F, 10.0F}) {
        Node& node = createNode("runner");
        Animator& animator = addAthlete(node, {}).animator;
        animator.setBool("MOVE", true);
        animator.setFloat("move_blend", 1);

        std::vector<glm::mat4> bones;
        std::vector<float> slips;
        vec3 before = kUp;
        for (int i = 0; i < 120; ++i) {
            node.move(kForward * speed * Time::kTickLength);
            tick();
            animator.boneMatrices(bones);
            const vec3 now = node.toWorld(bones[foot] * ballOfFoot);
            // The first 31 ticks let the run settle. A slip counts only if the point is near the
            // floor in two ticks running, which leaves out landing and lifting.
            if (i > 30 && now.y < 0.01F && before.y < 0.01F) slips.push_back(glm::distance(before, now));
            before = now;
        }
        ASSERT_GT(slips.size(), 6U) << speed;
        std::sort(slips.begin(), slips.end());
        // Most slips must stay under a tenth of the body's own step. With 8 of them the index is
        // 6, so just the largest may exceed it.
        EXPECT_LT(slips[slips.size() * 3 / 4], 0.1F * speed * Time::kTickLength) << speed;
    }
}

} // namespace
} // namespace drovana
