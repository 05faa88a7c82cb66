/*
 * Builds the clips of a basketball player once and hands out the same set from then on. The loops
 * come from functions that give a Stance for a time, and for a pace where that matters, which
 * bakeLoop() turns into clips. The single actions are lists of timed key poses, with jumps and
 * cues, that Choreography bakes. Both kinds start from the stances in limbs and take their heights
 * and times from the court and athlete constants, so the ball and the hand agree on where they
 * meet.
 */
#include "content/people/PlayClips.h"

#include "content/arena/Court.h"
#include "content/people/Choreography.h"
#include "content/people/Gait.h"
#include "content/people/Limbs.h"
#include "engine/time/Time.h"

namespace drovana {
namespace {

using namespace limbs;
using athlete::kBeat;
using court::kDunkRelease;
using court::kDunkTop;
using court::kLeapingShotRelease;
using court::kSetShotRelease;
using court::kShotReach;

// Counting in whole ticks puts the release pose exactly on a tick, which cueAfter() relies on.
constexpr float kShotReleaseTime = 23 * Time::kTickLength;
constexpr float kPassReleaseTime = 10 * Time::kTickLength;

// The ball that is seen follows the hand one tick late, so an event comes a tick after its pose.
constexpr float cueAfter(float poseTime) {
    // Half a tick puts the cue clearly between two ticks, where rounding can't move it to the
    // wrong one. A pose on tick 23 has its cue at 23.5, which tick 24 is the first to reach.
    return poseTime + Time::kTickLength / 2;
}

// The ball sinks as far as the hips do and moves forward as the body leans over it. At a depth of
// 0.26 it is at height 1.06 and 0.438 to the front.
Stance ballAtChest(float depth) {
    return crouch(depth).holding({0.02F, 1.32F - depth, 0.36F + depth * 0.3F}, kBeside, kBeside);
}

// Over the loop's four beats the sway's argument advances by 1 and the breath's by 2. These have
// to stay whole numbers, or the end of the loop would not join its start.
Stance idleAt(float time) {
    const float sway = wave(time / (4 * kBeat));
    const float breath = wave(time / (2 * kBeat));
    Stance stance = crouch(0.07F + 0.014F * breath, kLoose, kLoose);
    stance.hips.x = 0.03F * sway;
    stance.torso += vec3(0, 4 * sway, 2 * sway);
    // The hands trail the breath by 0.15 of its cycle, so they don't move in step with the body.
    stance.right.wrist += vec3(0, 0.03F, 0.03F * wave(time / (2 * kBeat) - 0.15F));
    stance.left.wrist = stance.right.wrist;
    return stance;
}

// The feint runs once in the two-beat loop and the bob of the knees twice. The arms get opposite
// signs of the feint, so one hand rises while the other sinks.
Stance guardAt(float time, float pace) {
    const float feint = wave(time / (2 * kBeat));
    // A raise of 1 puts the wrist at 0.12 and a raise of -1 at -0.28.
    const auto arm = [](float raise) {
        return Stance::Arm{
            {0.47F, -0.08F + 0.2F * raise, 0.2F}, 8, 15, {0, 0, 1}, {0.8F, 0.5F + 0.4F * raise, 0.1F}};
    };
    Stance stance = crouch(0.23F + 0.018F * wave(time / kBeat), arm(feint), arm(-feint));
    stance.hips.x = 0.05F * feint;
    stance.torso.z = 4 * feint;
    stance.rightFoot = stance.leftFoot = kWide;
    // Only the feet come from the gait, so the arms and the low body stay on guard while stepping.
    // Standing still keeps the wide stance set above.
    if (pace != 0) {
        const Stance stepping = gaitAt(time, pace, kBeat);
        stance.rightFoot = stepping.rightFoot;
        stance.leftFoot = stepping.leftFoot;
        // The gait's own sideways placing is replaced, which keeps the feet equally far apart
        // throughout the step.
        stance.rightFoot.sole.x = stance.leftFoot.sole.x = 0.24F;
    }
    return stance;
}

// The hand meets the ball on each beat, half way through its push.
Stance dribbling(const Stance& body, float time) {
    // The hand stays over the bounce spot whatever the body does, and only its height changes:
    // 0.82 in the middle of the push, and 0.085 lower at a push of 1.
    const float push = wave(time / kBeat);
    Stance::Grip grip = kOnTop;
    // The fingers follow the hand 0.06 of a beat late, which bends the wrist as the hand goes up
    // and down.
    grip.fingers.y = -0.3F * wave(time / kBeat - 0.06F);
    return body.holding(withY(athlete::kBounceSpot, 0.82F - 0.085F * push), grip);
}

// The knees bob with each beat, while the look from side to side takes four. The body is finished
// before dribbling() puts the hand on the ball.
Stance standingDribbleAt(float time, float depth, float twist) {
    const float look = wave(time / (4 * kBeat));
    Stance stance = crouch(depth + 0.016F * wave(time / kBeat), kReady, kShielding);
    stance.hips.x = 0.03F + 0.03F * look;
    stance.torso += vec3(4, twist, -4);
    stance.head.y = 16 * look;
    // The feet are staggered, with the right one behind and the left one in front.
    stance.rightFoot = {{0.25F, 0, -0.18F}, 8, 26};
    stance.leftFoot = {{0.25F, 0, 0.16F}, 0, 6};
    return dribbling(stance, time);
}

Stance runningDribbleAt(float time, float pace) {
    Stance stance = gaitAt(time, pace, kBeat);
    stance.hips.y -= 0.04F;
    // The gait's lean and twist are damped before the dribbler's own are added. A lean of 10
    // becomes 6 + 13 = 19, and a twist of 10 becomes 4 - 4 = 0.
    stance.torso = stance.torso * vec3(0.6F, 0.4F, 1) + vec3(13, -4, -4);
    return dribbling(stance, time);
}

Stance shieldingDribbleAt(float time, float pace) {
    Stance stance = runningDribbleAt(time, pace);
    // Replacing this arm last leaves the rest as runningDribbleAt() made it, so both clips share
    // their steps and bounce.
    stance.left = kShielding;
    return stance;
}

ClipPtr shot(std::string name, float releaseHeight, Jump jump) {
    const Stance::Arm flicked{{-0.1F, 0.6F, 0.3F}, 35, 10, {0, -1, -0.2F}, {0, -0.2F, 1}};
    const Stance::Arm guiding{{-0.02F, 0.36F, 0.3F}, 10, 30};
    const Stance::Arm lowering{{0, 0.1F, 0.42F}, 35, 20};
    // The jump lifts the whole body, so its lift at that moment is taken off the wanted height.
    // Without this the ball would leave the hand too high by just that much.
    const float release = releaseHeight - jump.liftAt(kShotReleaseTime);
    // This asks whether the feet have left the floor well before the release. The leaping shot
    // takes off at 0.17, so its key at 0.26 is already stretched; the set shot waits until 0.36
    // and is still crouched there.
    const bool airborne = jump.takeOff < 0.3F;
    const Stance rising = airborne ? stretched(kTiptoe) : crouch(0.1F);
    // The last three keys move with the landing: 0.68 gives 0.66, 0.78 and 0.9. The landing has to
    // come after 0.5, or the first of them would not follow the key at 0.48.
    return Choreography{
        .name = std::move(name),
        .keys = {{0, ballAtChest(0.12F)},
                 {0.11F, ballAtChest(0.26F)},
                 {0.26F, rising.holding({0.06F, release - 0.36F, 0.4F}, kBehindBall, kBesideHigh)},
                 {kShotReleaseTime, stretched(airborne ? kDangling : kTiptoe)
                                        .holding({0.02F, release, kShotReach}, kUnder, kBesideHigh)},
                 {0.48F, stretched(kDangling, flicked, guiding)},
                 {jump.landing - 0.02F, stretched(kTiptoe, flicked, lowering)},
                 {jump.landing + 0.1F, crouch(0.19F, lowering, kReady)},
                 {jump.landing + 0.22F, crouch(0.1F)}},
        .jumps = {jump},
        .cues = {{cueAfter(kShotReleaseTime), athlete::kThrow}},
    }
        .bake();
}

// A two-handed pass, with the shoulders turned by `twist`.
ClipPtr pass(std::string name, float twist) {
    // The weight goes from 0, upright, to 1, fully into the pass. It moves the hips and the right
    // foot forward together, while the left foot stays where it is and only tips.
    const auto lunge = [twist](float weight, Stance::Arm arms = kReady) {
        return Stance{.hips = {0, -0.13F, 0.16F * weight},
                      .torso = {8 + 12 * weight, twist * weight, 0},
                      .right = arms,
                      .left = arms,
                      .rightFoot = {{0.2F, 0, 0.1F + 0.3F * weight}, 0, 8},
                      .leftFoot = {kBehind.sole, 30 * weight, 20}};
    };
    const Stance::Arm thrust{{-0.06F, -0.02F, 0.6F}, 8, 60, {0.8F, -0.3F, 0.5F}, {0.4F, 0.2F, 1}};
    // The ball goes to the side that the shoulders turn to: a twist of 30 puts it 0.3 across at
    // the release.
    return Choreography{
        .name = std::move(name),
        .keys = {{0, ballAtChest(0.1F)},
                 {0.07F, crouch(0.14F).holding({0, 1.28F, 0.33F}, kBeside, kBeside)},
                 {kPassReleaseTime, lunge(0.7F).holding({twist / 100, 1.34F, 0.78F}, kBeside, kBeside)},
                 {0.24F, lunge(1, thrust)},
                 {0.33F, lunge(0.95F, thrust)},
                 {0.5F, crouch(0.1F)}},
        .cues = {{cueAfter(kPassReleaseTime), athlete::kPass}, {0.45F, athlete::kEndPass}},
    }
        .bake();
}

ClipPtr dunk() {
    const Jump jump{0.17F, 1.05F, 1.36F};
    const auto flying = [](vec3 torso, Stance::Foot right, Stance::Foot left, Stance::Arm rightArm = kReady) {
        return Stance{.hips = vec3(0),
                      .torso = torso,
                      .head = {-6, 0, 0},
                      .right = rightArm,
                      .left = kBalancing,
                      .rightFoot = right,
                      .leftFoot = left};
    };
    const Stance::Grip cocked{{0, 0.8F, 0.6F}, {0, 0.6F, -0.8F}, 45};
    const Stance::Grip slamming{{0, -0.3F, 1}, {0, 1, 0.3F}, 35};
    const Stance::Arm throughTheRing{{-0.1F, 0.24F, 0.55F}, 70, 30, {0, -1, -0.3F}, {0, -0.3F, 1}};
    // Both targets are heights above the floor, less what the jump gives at their own moments.
    // Changing the jump therefore leaves the ball where the ring needs it.
    const vec3 top{0.06F, kDunkTop - jump.liftAt(athlete::kDunkArrival), athlete::kDunkReach};
    // From the arrival to the slam the ball travels forward from 0.48 to 0.72, which covers the
    // stretch that it was short of the ring.
    const vec3 release{0, kDunkRelease - jump.liftAt(athlete::kDunkSlam),
                       athlete::kDunkReach + athlete::kDunkShortOfRing};
    // The keys stay in order only while kDunkArrival is between 0.46 and 0.7, because the slam
    // follows it by 0.08 and the next key is at 0.78.
    return Choreography{
        .name = "dunk",
        .keys = {{0, ballAtChest(0.14F)},
                 {0.09F, ballAtChest(0.3F)},
                 {0.23F, flying({4, 0, 0}, kKneeUp, kDangling)
                             .holding({0.1F, 1.8F, 0.42F}, kBehindBall, kBesideHigh)},
                 {0.46F, flying({-15, 20, 7}, kKneeUp, kTucked).holding({0.26F, 2.24F, -0.42F}, cocked)},
                 {athlete::kDunkArrival, flying({8, -10, 6}, kTucked, kTucked).holding(top, slamming)},
                 {athlete::kDunkSlam, flying({14, -14, 4}, kTucked, kTucked).holding(release, slamming)},
                 {0.78F, flying({17, -16, 2}, kDangling, kKneeUp, throughTheRing)},
                 {1.03F, stretched(kTiptoe, kFistCocked, kBalancing)},
                 {1.16F, crouch(0.36F, kBalancing, kBalancing)},
                 {1.35F, crouch(0.1F)}},
        .jumps = {jump},
        .cues = {{cueAfter(athlete::kDunkSlam), athlete::kDunkThrow}},
    }
        .bake();
}

// Straight up, with the arms as given for as long as the feet are off the floor.
ClipPtr leap(std::string name, Jump jump, Stance::Arm right, Stance::Arm left, float tilt) {
    // The middle of the flight differs from its two ends only in the tucked right foot. The feet
    // must be off the floor for more than 0.16, or that key would not come after the one at
    // takeoff + 0.08.
    Stance top = stretched(kDangling, right, left);
    top.torso.z = tilt;
    Stance hanging = top;
    hanging.rightFoot = kTucked;
    return Choreography{
        .name = std::move(name),
        .keys = {{0, crouch(0.12F)},
                 {jump.takeOff / 2, crouch(0.28F, kSwungBack, kReady)},
                 {jump.takeOff + 0.08F, top},
                 {(jump.takeOff + jump.landing) / 2, hanging},
                 {jump.landing - 0.04F, top},
                 {jump.landing + 0.11F, crouch(0.28F, kBalancing, kFistCocked)},
                 {jump.landing + 0.27F, crouch(0.1F)}},
        .jumps = {jump},
    }
        .bake();
}

PlayClips bakeAll() {
    const std::vector<float> standing{0};
    // The three running loops share this list, so they have the same paces and a player can change
    // between them at any one.
    const std::vector<float> paces{-4, 0, 1.5F, 2.5F, 3.5F, 4.5F, 6, 8, 10, 13};
    // Designated initialisers have to follow the order in which PlayClips declares its members.
    return {
        .idle = bakeLoop("idle", 4 * kBeat, standing, [](float time, float) { return idleAt(time); }),
        .holdBall = bakeLoop("hold_ball", 4 * kBeat, standing,
                             [](float time, float) {
                                 return idleAt(time).holding({0, 1.3F, 0.36F}, kBeside, kBeside);
                             }),
        .dribble = bakeLoop("idle_ball", 4 * kBeat, standing,
                            [](float time, float) { return standingDribbleAt(time, 0.14F, 6); }),
        .lowDribble = bakeLoop("idle_ball_low", 4 * kBeat, standing,
                               [](float time, float) { return standingDribbleAt(time, 0.21F, 20); }),
        .guard = bakeLoop("guard", 2 * kBeat, {-4, 0}, guardAt),
        .run =
            bakeLoop("walk", kBeat, paces, [](float time, float pace) { return gaitAt(time, pace, kBeat); }),
        .runDribbling = bakeLoop("walk_ball", kBeat, paces, runningDribbleAt),
        .runShielding = bakeLoop("walk_slow", kBeat, paces, shieldingDribbleAt),
        .setShot = shot("set_shot", kSetShotRelease, {0.36F, 0.68F, 0.2F}),
        .leapingShot = shot("leaping_shot", kLeapingShotRelease, {0.17F, 0.72F, 0.56F}),
        .pass = pass("pass", 0),
        .sidePass = pass("side_pass", 30),
        .dunk = dunk(),
        .jump = leap("jump", {0.16F, 0.74F, 0.6F}, kReachingUp, kReachingUp, 0),
        .block = leap("block", {0.15F, 0.93F, 0.85F}, kBalancing, kReachingUp, -9),
    };
}

} // namespace

// The first call bakes everything and so takes longer than later ones, which return the same
// object.
const PlayClips& PlayClips::all() {
    static const PlayClips clips = bakeAll();
    return clips;
}

} // namespace drovana
