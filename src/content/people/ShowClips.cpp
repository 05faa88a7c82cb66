/*
 * Poses figures by hand, times the poses as keys and bakes them into clips for athletes and
 * dancers. The small helpers return changed copies of a Stance, so calls nest and the outermost
 * one wins. Gestures and dances that repeat go through counts(), which spaces their poses evenly;
 * one-off moves list their own key times; held poses and gaits work out a stance from the time
 * instead. Jump times stand apart from the keys and have to be kept in step with them. The two
 * public functions bake their lists on first use and keep them.
 */
#include "content/people/ShowClips.h"

#include <algorithm>

#include "content/people/Choreography.h"
#include "content/people/Gait.h"
#include "content/people/Limbs.h"
#include "content/people/PlayClips.h"

namespace drovana {
namespace {

using namespace limbs;
using Arm = Stance::Arm;
using Foot = Stance::Foot;

constexpr float kCount = 0.46F; // seconds for one count of a dance

const Arm kHanging{};
const Arm kBiceps{{0.36F, 0.24F, 0.04F}, 130, 0, {-1, -0.4F, 0}, {-0.4F, 1, 0}};
const Arm kCrab{{0.0F, -0.16F, 0.36F}, 130, 75};
// The wrist is set 0.69 from the shoulder, more than the 0.62 of a straight arm, so the arm comes
// out all but straight and it is mainly the direction that counts.
const Arm kHighV{{0.4F, 0.56F, 0.08F}, 20, 30};
const Arm kLowV{{0.42F, -0.45F, 0.08F}, 20, 20};
const Arm kSideways{{0.62F, 0.05F, 0.04F}, 5, 10, {0, -1, 0}, {1, 0.1F, 0}};
const Arm kForwards{{-0.04F, 0.02F, 0.61F}, 20, 20};
const Arm kAtChest{{-0.05F, -0.12F, 0.3F}, 120, 60};

const Foot kApart{{0.25F, 0, 0}, 0, 16};
// Shares its sole and splay with kApart, so the ball of the foot stays planted when a pose changes
// from one to the other and only the heel moves.
const Foot kTapping{{0.25F, 0, 0}, 32, 16};

// Sway moves the hips sideways and lowers them a little: 0.11 gives a height of -0.035 - 0.033 =
// -0.068. Past 0.05 either way, the foot that the hips move away from goes up on its toes. The
// head follows the torso at 0.4 of its angles unless looking() replaces it, and withFeet()
// likewise overrides the choice of feet.
Stance upright(Arm right, Arm left, vec3 torso = vec3(0), float sway = 0) {
    return {.hips = {sway, -0.035F - std::abs(sway) * 0.3F, 0},
            .torso = torso,
            .head = torso * 0.4F,
            .right = right,
            .left = left,
            .rightFoot = sway < -0.05F ? kTapping : kApart,
            .leftFoot = sway > 0.05F ? kTapping : kApart};
}

Stance withFeet(Stance stance, Foot right, Foot left) {
    stance.rightFoot = right;
    stance.leftFoot = left;
    return stance;
}

Stance looking(Stance stance, vec3 head) {
    stance.head = head;
    return stance;
}

// A loop that hits one pose on each count and sinks by `dip` before it springs into the next.
Choreography counts(std::string name, float count, float dip, const std::vector<Stance>& poses) {
    // Each pose gives two keys, the hit and the same pose lowered at 0.4 of the count, and the
    // first pose is repeated at the end so that the loop closes. Two poses at a count of 0.36 give
    // keys at 0, 0.144, 0.36, 0.504 and 0.72. The list must not be empty, because its front is
    // read.
    Choreography dance{.name = std::move(name), .loops = true};
    float time = 0;
    for (Stance pose : poses) {
        dance.keys.push_back({time, pose});
        pose.hips.y -= dip;
        dance.keys.push_back({time + 0.4F * count, pose});
        time += count;
    }
    dance.keys.push_back({time, poses.front()});
    return dance;
}

// A pose that is kept, with the breath and the shifts of weight that keep it alive.
ClipPtr held(std::string name, const Stance& pose, float breath = 1) {
    constexpr float kLength = 3.2F;
    // The sway fits into the loop once and the breath twice. Any motion added here must also fit a
    // whole number of times, or the clip jerks where it starts again. The head runs 0.2 of a cycle
    // out of step with the sway, so that the body does not move as one block.
    return bakeLoop(std::move(name), kLength, {0}, [&](float time, float) {
        const float sway = wave(time / kLength);
        const float chest = breath * wave(2 * time / kLength);
        Stance stance = pose;
        stance.hips += vec3(0.022F * sway, 0.005F * chest, 0);
        stance.torso += vec3(-1.4F * chest, 3 * sway, 2 * sway);
        stance.head += vec3(-chest, 9 * wave(time / kLength + 0.2F), 0);
        return stance;
    });
}

std::vector<ClipPtr> restingClips() {
    // Negative x takes each wrist across the body. The left one lies 0.08 lower and 0.03 nearer
    // the chest, which keeps the two forearms apart.
    const Arm folded{{-0.29F, -0.19F, 0.21F}, 70, 45};
    const Arm foldedUnder{{-0.27F, -0.27F, 0.18F}, 70, 45};
    // The wrists are behind the shoulders here, since the lean of 52 degrees carries the shoulders
    // forwards over the knees.
    const Arm onKnee{{0.0F, -0.55F, -0.14F}, 40, 50, {0, -0.8F, -0.6F}, {-0.2F, -0.6F, 0.8F}};
    const Stance bentOver{.hips = {0, -0.15F, -0.2F},
                          .torso = {52, 0, 0},
                          .head = {14, 0, 0},
                          .right = onKnee,
                          .left = onKnee,
                          .rightFoot = kApart,
                          .leftFoot = kApart};
    return {held("stand", upright(kHanging, kHanging)),
            held("arms_crossed", looking(upright(folded, foldedUnder, {-3, 0, 0}), {-7, 0, 0})),
            held("hands_on_hips", upright(kOnHip, kOnHip, {-2, 0, 0}), 1.6F),
            held("hands_on_knees", bentOver, 2.4F)};
}

std::vector<ClipPtr> gestureClips() {
    // The fingers tip over with the hand: at x = 0.08 they lean inwards by -0.24, and at x = 0.36
    // outwards by 0.32.
    const auto waving = [](float x) {
        return upright({{x, 0.52F, 0.12F}, 5, 30, {0, 0, 1}, {x * 2 - 0.4F, 1, 0}}, kHanging, {-2, 0, 5});
    };
    const auto clapping = [](float x) {
        const Arm arm{{x, -0.12F, 0.36F}, 12, 35, {-1, 0, 0}, {0, 0.6F, 0.8F}};
        return upright(arm, arm);
    };
    const Stance cheering = looking(upright(kFistUp, kFistUp, {-6, 0, 0}), {-14, 0, 0});
    Choreography cheer = counts("cheer", 0.36F, 0.07F, {upright(kBiceps, kBiceps), cheering});
    // The first pose is at its lowest at 0.144 and the cheering one is hit at 0.36, so a jump from
    // 0.25 to 0.53 follows the sink and spans the hit. A different count needs different jump
    // times.
    cheer.jumps = {{0.25F, 0.53F, 0.13F}};
    return {counts("wave", 0.26F, 0.004F, {waving(0.08F), waving(0.36F)}).bake(),
            counts("clap", 0.17F, 0.004F, {clapping(-0.04F), clapping(-0.2F)}).bake(),
            counts("fist_pump", 0.3F, 0.02F,
                   {upright(kFistUp, kOnHip, {-3, 0, 6}), upright(kBiceps, kOnHip, {3, 0, 0})})
                .bake(),
            cheer.bake()};
}

// A pose that should seem to be held gets two keys with a slight drift between them, as at 0.8 and
// 1.05, where the head turns only from 55 to 58 degrees. Identical keys would freeze the figure.
ClipPtr flex() {
    const Stance doubleBiceps = looking(upright(kBiceps, kBiceps, {-7, 0, 0}), {-8, 0, 0});
    const Stance crab = looking(withFeet(crouch(0.2F, kCrab, kCrab), kApart, kApart), {-4, 0, 0});
    return Choreography{
        .name = "flex",
        .keys = {{0, upright(kLoose, kLoose)},
                 {0.22F, withFeet(crouch(0.13F, kFistDown, kFistDown), kApart, kApart)},
                 {0.48F, doubleBiceps},
                 {0.8F, looking(upright(kBiceps, kBiceps, {-5, 10, -4}), {6, 55, 0})},
                 {1.05F, looking(upright(kBiceps, kBiceps, {-5, 12, -5}), {8, 58, 0})},
                 {1.45F, looking(upright(kBiceps, kBiceps, {-5, -12, 5}), {8, -58, 0})},
                 {1.8F, looking(upright(kHighV, kHighV, {-12, 0, 0}), {-22, 0, 0})},
                 {2.05F, crab},
                 {2.45F, looking(crab, {-10, 0, 5})},
                 {2.9F, doubleBiceps}},
    }
        .bake();
}

// The two equal punching keys centre on 0.54, which is also the middle of the jump from 0.2 to
// 0.88, so the fist is up at the height of the leap. The deepest crouch comes before the take-off
// and the roar after the landing.
ClipPtr airPunch() {
    Stance punching = withFeet(stretched(kDangling, kFistUp, kFistDown), kKneeUp, kTucked);
    punching.torso = {-8, -12, 8};
    const Stance roar = looking(withFeet(crouch(0.26F, kFistDown, kFistDown), kWide, kWide), {-14, 0, 0});
    return Choreography{
        .name = "air_punch",
        .keys = {{0, crouch(0.1F)},
                 {0.12F, crouch(0.3F, kSwungBack, kSwungBack)},
                 {0.26F, stretched(kDangling, kFistCocked, kBalancing)},
                 {0.46F, punching},
                 {0.62F, punching},
                 {0.86F, withFeet(stretched(kTiptoe, kBiceps, kBalancing), kWide, kWide)},
                 {1.02F, roar},
                 {1.25F, looking(roar, {-20, 0, 0})},
                 {1.6F, withFeet(looking(upright(kHighV, kHighV, {-10, 0, 0}), {-16, 0, 0}), kWide, kWide)}},
        .jumps = {{0.2F, 0.88F, 0.7F}},
    }
        .bake();
}

ClipPtr chestBump() {
    const Arm thrownBack{{0.42F, -0.2F, -0.36F}, 120, 30};
    Stance arched = withFeet(stretched(kTucked, thrownBack, thrownBack), kTucked, kTucked);
    arched.hips.z = -0.02F;
    arched.torso.x = 5;
    arched.head = {-32, 35, 0};
    // The crouch at 0.1 comes before the jump and the one at 0.9 after it, with the arched pose at
    // 0.46 close to its middle, 0.475.
    return Choreography{
        .name = "chest_bump",
        .keys = {{0, crouch(0.12F)},
                 {0.1F, crouch(0.28F, kSwungBack, kSwungBack)},
                 {0.24F, stretched(kDangling, kBalancing, kBalancing)},
                 {0.46F, arched},
                 {0.76F, stretched(kTiptoe, kBalancing, kBalancing)},
                 {0.9F, crouch(0.26F, kFistDown, kFistDown)},
                 {1.1F, crouch(0.08F, kBiceps, kBiceps)}},
        .jumps = {{0.17F, 0.78F, 0.6F}},
    }
        .bake();
}

ClipPtr backflip() {
    // The flip only ever grows, up to 360, and stays there once he has landed. Going back to 0
    // would look the same in a still pose but would unwind the whole turn between the keys.
    const auto turned = [](Stance stance, float flip) {
        stance.flip = flip;
        return stance;
    };
    const Foot drawnUp{{0.14F, 0.62F, 0.16F}, 30, 4};
    const Arm onShin{{0.04F, -0.42F, 0.22F}, 90, 30};
    // Hands and feet are placed as if he were upright, because the flip turns the finished figure
    // about its hips. The turn is fastest between the two tucked keys, 132 degrees in 0.22
    // seconds, and slows to 98 in 0.24 as he opens out.
    const Stance tuck{.hips = vec3(0),
                      .torso = {24, 0, 0},
                      .head = {20, 0, 0},
                      .right = onShin,
                      .left = onShin,
                      .rightFoot = drawnUp,
                      .leftFoot = drawnUp};
    return Choreography{
        .name = "backflip",
        .keys = {{0, upright(kForwards, kForwards)},
                 {0.22F, crouch(0.36F, kSwungBack, kSwungBack)},
                 {0.38F, turned(stretched(kDangling, kReachingUp, kReachingUp), 12)},
                 {0.6F, turned(tuck, 130)},
                 {0.82F, turned(tuck, 262)},
                 {1.06F, turned(stretched(kTiptoe, kBalancing, kBalancing), 360)},
                 {1.2F, turned(crouch(0.38F, kForwards, kForwards), 360)},
                 {1.55F, turned(looking(upright(kHighV, kHighV, {-8, 0, 0}), {-10, 0, 0}), 360)}},
        .jumps = {{0.33F, 1.08F, 0.85F}},
    }
        .bake();
}

ClipPtr groove() {
    const Stance shrug = upright(kFistCocked, kFistDown, {6, 16, 9}, 0.11F);
    const Stance point =
        looking(upright({{0.46F, 0.5F, 0.1F}, 110}, kOnHip, {-4, 8, 12}, 0.12F), {-14, 30, 0});
    const Stance across =
        looking(upright({{-0.36F, 0.0F, 0.44F}, 110, 40}, kOnHip, {6, -28, -6}, -0.1F), {0, -35, 0});
    // Mirroring reverses the sway and swaps the feet as well, so the weight changes sides on each
    // of the first four counts. The last four do so through the opposite sways of `point` and
    // `across`. The loop lasts 8 * 0.36 = 2.88 seconds.
    return counts("groove", 0.36F, 0.08F,
                  {shrug, shrug.mirrored(), shrug, shrug.mirrored(), point, across, point, across})
        .bake();
}

// Hands go into the middle, are pumped twice and fly up.
ClipPtr huddle() {
    // The crouch deepens as the hand goes down, from 0.15 at y = -0.1 to 0.176 at y = -0.36, so
    // the whole body takes part in the pump.
    const auto handIn = [](float y) {
        const Arm arm{{-0.2F, y, 0.52F}, 5, 20, {0, -1, 0}, {0, 0, 1}};
        return looking(crouch(0.14F - y * 0.1F, arm, kOnHip), {14, 0, 0});
    };
    const Stance broken =
        looking(withFeet(upright(kFistUp, kFistDown, {-6, 0, 4}), kAhead, kBehind), {-22, 0, 0});
    return Choreography{
        .name = "huddle",
        .keys = {{0, crouch(0.08F, kLoose, kLoose)},
                 {0.5F, handIn(-0.2F)},
                 {0.9F, handIn(-0.12F)},
                 {1.15F, handIn(-0.3F)},
                 {1.4F, handIn(-0.1F)},
                 {1.7F, handIn(-0.36F)},
                 {1.98F, broken},
                 {2.5F, broken}},
    }
        .bake();
}

std::vector<ClipPtr> travellingClips() {
    constexpr float kStrollPeriod = 1.1F;
    // Only the legs and hips of the gait are kept in the end, as the arms and torso are replaced.
    // One bank from side to side takes three gait periods, which is also the length of the loop,
    // so both come round together. The right hand rises as the torso tilts to the left.
    const auto soaring = [](float time, float pace) {
        Stance stance = gaitAt(time, pace, athlete::kBeat);
        const float bank = wave(time / (3 * athlete::kBeat));
        stance.right = stance.left = kSideways;
        stance.right.wrist.y += 0.2F * bank;
        stance.left.wrist.y -= 0.2F * bank;
        stance.torso = {12, 0, 12 * bank};
        return stance;
    };
    return {bakeLoop("stroll", kStrollPeriod, {0, 0.7F, 1.4F},
                     [](float time, float pace) { return gaitAt(time, pace, kStrollPeriod); }),
            bakeLoop("aeroplane", 3 * athlete::kBeat, {0, 3, 6}, soaring)};
}

std::vector<ClipPtr> bakeAthleteClips() {
    const PlayClips& play = PlayClips::all();
    // The resting clips must stay at the front, since the header promises "stand" as the first
    // clip.
    std::vector<ClipPtr> clips = restingClips();
    for (const auto& more : {gestureClips(),
                             travellingClips(),
                             {flex(), airPunch(), chestBump(), backflip(), groove(), huddle(), play.run,
                              play.guard, play.dribble}}) {
        clips.insert(clips.end(), more.begin(), more.end());
    }
    return clips;
}

// A dancer keeps her feet and knees closer together than a player does.
Choreography danceOf(std::string name, float count, std::vector<Stance> poses) {
    constexpr float kWidestStand = 0.16F;
    for (Stance& pose : poses) {
        // A foot above the floor is left alone, so kicks and flung legs keep their width. On the
        // floor kApart's 0.25 becomes 0.16, while a narrower 0.11 stays as it is. The heel is not
        // touched, so a tapping foot still taps.
        for (Foot* foot : {&pose.rightFoot, &pose.leftFoot}) {
            if (foot->sole.y > 0) continue;
            foot->sole.x = std::min(foot->sole.x, kWidestStand);
            foot->splay = 2;
        }
    }
    return counts(std::move(name), count, 0.05F, poses);
}

// Sharp arm shapes over swinging hips, ending in a star jump.
ClipPtr cheerDance() {
    const Stance punch = upright(kFistUp, kOnHip, {0, 0, 9}, 0.1F);
    const Stance diagonal = upright(kHighV, kLowV, {0, 0, 8}, 0.1F);
    const Stance gathered = withFeet(crouch(0.2F, kAtChest, kAtChest), kApart, kApart);
    const Foot flung{{0.48F, 0.1F, 0.0F}, 40, 15};
    Choreography dance =
        danceOf("dance_1", kCount,
                {punch, punch.mirrored(), diagonal, diagonal.mirrored(), upright(kSideways, kSideways),
                 gathered, withFeet(upright(kHighV, kHighV), flung, flung), upright(kLowV, kLowV)});
    // In counts, the gathered pose is lowest at 5.4, the star is hit at 6 and the next pose at 7,
    // so the jump fits between the sink and that last hit. Moving a pose in the list means moving
    // these numbers.
    dance.jumps = {{5.6F * kCount, 6.9F * kCount, 0.45F}};
    return dance.bake();
}

// Knee lifts and kicks.
ClipPtr kickDance() {
    const Foot standing{{0.11F, 0, 0}, 0, 10};
    // At a height of 0.52 this foot escapes the narrowing in danceOf(). The negative heel tips the
    // toes up.
    const Foot kicking{{0.24F, 0.52F, 0.66F}, -25, 10};
    const Stance ready = withFeet(upright(kAtChest, kAtChest), standing, standing);
    const Stance knee = withFeet(upright(kSideways, kSideways, {0, 10, 0}), kKneeUp, standing);
    const Stance kick = withFeet(upright(kHighV, kHighV, {-8, 0, 0}), kicking, standing);
    return danceOf("dance_2", kCount * 0.75F,
                   {ready, knee, ready, kick, ready, knee.mirrored(), ready, kick.mirrored()})
        .bake();
}

// Sweeps from side to side, and a spinning hop.
ClipPtr swayDance() {
    const Arm overhead{{-0.16F, 0.58F, 0.12F}, 20, 50};
    const Stance sweep = upright(kHighV, overhead, {0, 0, -13}, -0.1F);
    const Stance thrust = upright(kSideways, kAtChest, {4, 24, 6}, 0.12F);
    const Stance gathered = withFeet(crouch(0.16F, kAtChest, kAtChest), kApart, kApart);
    Choreography dance = danceOf("dance_3", kCount,
                                 {sweep, sweep.mirrored(), sweep, thrust, thrust.mirrored(), gathered,
                                  stretched(kDangling, overhead, overhead), upright(kLowV, kLowV)});
    dance.jumps = {{5.6F * kCount, 6.95F * kCount, 0.35F}};
    // The turn is added once the keys have times. It is 0 up to count 5.4, about 114 degrees at 6,
    // 246 at 6.4 and 360 from 7 on. The closing key therefore faces the same way as the first, and
    // the loop does not show a jump.
    for (Choreography::Key& key : dance.keys)
        key.stance.spin = 360 * glm::smoothstep(5.4F * kCount, 7 * kCount, key.time);
    return dance.bake();
}

ClipPtr shakePomPoms() {
    // A sway of 0.06 is just over the 0.05 at which upright() lifts a heel, so the feet tap in
    // turn.
    const Stance shake = upright(kHighV, {{0.22F, 0.36F, 0.16F}, 20, 30}, {0, 0, 4}, 0.06F);
    return danceOf("shake_pom_poms", kCount * 0.7F, {shake, shake.mirrored()}).bake();
}

} // namespace

const std::vector<ClipPtr>& athleteShowClips() {
    // Baked once, on the first call, so the reference stays valid and later calls cost next to
    // nothing.
    static const std::vector<ClipPtr> clips = bakeAthleteClips();
    return clips;
}

const std::vector<ClipPtr>& dancerClips() {
    static const std::vector<ClipPtr> clips{shakePomPoms(), cheerDance(), kickDance(), swayDance()};
    return clips;
}

} // namespace drovana
