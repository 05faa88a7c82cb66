/*
 * Turns a Stance, which says where hips, hands and feet are, into the bone rotations of a Posture.
 * The trunk is posed first, then each limb is solved from it so that the wrist or ankle meets its
 * target. Until the last step every rotation is held in the figure's own space, not relative to
 * the parent bone; posture() then converts them and adds lift, spin and flip. Limbs are worked out
 * as for the right side and mirrored for the left.
 */
#include "content/people/Stance.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Pose.h"

namespace drovana {
namespace {

constexpr float kMaxShrug = 24;       // degrees that the collar bone rises under a raised arm
constexpr float kMaxStretch = 0.998F; // of a limb's length, so that its joint always knows which way to bend
const vec3 kBallOfFoot{0, 0, 0.13F};

using BonePoses = std::array<Pose, Skin::kMaxBones>;

quat turnOnSide(BodySide side, quat onRight) {
    // Mirrors a rotation from right to left: turns about the x axis stay, and those about y and z
    // are reversed.
    return side == BodySide::Right ? onRight : quat(onRight.w, onRight.x, -onRight.y, -onRight.z);
}

// The turn that points a hanging bone `along`, with what was its right side towards `across`.
quat aim(vec3 along, vec3 across) {
    // `across` need not be square to `along`, but must not be parallel to it, or the cross product
    // vanishes and cannot be normalized.
    const vec3 y = -glm::normalize(along);
    const vec3 z = glm::normalize(glm::cross(across, y));
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

// The parent must have been placed already, since the bone's position is taken from it. The
// rotation is not added to the parent's.
void place(BonePoses& poses, int bone, quat rotation) {
    const int parent = humanSkeleton()->bones[bone].parent;
    poses[bone] = {poses[parent].toOuter(jointOf(bone) - jointOf(parent)), rotation};
}

BonePoses poseTrunk(const Stance& stance) {
    BonePoses poses;
    // Each factor gives a bone's own share, not an addition to the one below: a lean of 52 puts
    // the hips at 36, the spine at 47 and the chest at 57 degrees. The hips tilt against the
    // chest.
    poses[bone::Hips] = {jointOf(bone::Hips) + stance.hips,
                         rotationFromAngles(stance.torso * vec3(0.7F, 0.3F, -0.3F))};
    place(poses, bone::Spine, rotationFromAngles(stance.torso * vec3(0.9F, 0.65F, 0.6F)));
    place(poses, bone::Chest, rotationFromAngles(stance.torso * vec3(1.1F, 1, 1.2F)));
    place(poses, bone::Head, rotationFromAngles(stance.head));
    return poses;
}

vec3 shoulderOf(const BonePoses& trunk, BodySide side) {
    return trunk[bone::Chest].toOuter(jointOf(bone::of(side, bone::UpperArm)) - jointOf(bone::Chest));
}

// Turns `upper` and the bone after it so that the next joint reaches `target`. The joint between them bends
// about `hinge`: an elbow goes backwards when that points right, and a knee forwards when it points left.
// `facing` is -1 for a knee, so that the leg still faces the front.
void reach(BonePoses& poses, int upper, vec3 target, vec3 hinge, float facing) {
    // Placed without a turn just to find where the joint is; the real rotation follows below.
    place(poses, upper, kNoRotation);
    const float first = glm::distance(jointOf(upper), jointOf(upper + 1));
    const float second = glm::distance(jointOf(upper + 1), jointOf(upper + 2));
    const vec3 line = glm::normalize(target - poses[upper].position);
    const float span =
        std::clamp(glm::distance(target, poses[upper].position), 0.1F, (first + second) * kMaxStretch);

    const vec3 outwards = glm::normalize(glm::cross(hinge, line));
    // The law of cosines gives how far along the line the middle joint lies. With two bones of 0.3
    // and a span of 0.48 that is 0.24, and the joint stands out by 0.18. The max() keeps the root
    // valid when the target is too near for the bones to fold to it.
    const float along = (span * span + first * first - second * second) / (2 * span);
    const vec3 middle = line * along + outwards * std::sqrt(std::max(0.0F, first * first - along * along));
    const vec3 across = glm::cross(line, outwards) * facing;
    poses[upper].rotation = aim(middle, across);
    place(poses, upper + 1, aim(line * span - middle, across));
}

// A direction that is given in full at length 1, and gives way to the relaxed one as it shrinks.
vec3 orRelaxed(vec3 wanted, vec3 relaxed) {
    return wanted + relaxed * std::max(0.0F, 1 - glm::length(wanted));
}

void poseArm(BonePoses& poses, BodySide side, const Stance::Arm& arm) {
    // Measured before the collar bone rises, so a shrug does not push the hand off its target. The
    // offset runs along the figure's axes: a lean carries the hand with the shoulder but does not
    // turn the arm.
    const vec3 wrist = shoulderOf(poses, side) + onSide(side, arm.wrist);
    const float shrug = kMaxShrug * glm::smoothstep(-0.2F, 0.65F, arm.wrist.y);
    place(poses, bone::of(side, bone::Collar),
          poses[bone::Chest].rotation * turnOnSide(side, rotationAbout(kForward, shrug)));

    // The wrist must not lie exactly on the shoulder, since its direction decides where the elbow
    // points.
    const quat swing(kForward, glm::normalize(arm.wrist));
    const quat elbow = turnOnSide(side, swing * rotationAbout(kForward, arm.flare));
    reach(poses, bone::of(side, bone::UpperArm), wrist, elbow * kRight, 1);

    const quat foreArm = poses[bone::of(side, bone::ForeArm)].rotation;
    const vec3 inwards = onSide(side, -kRight);
    const vec3 palm = orRelaxed(onSide(side, arm.palm), foreArm * inwards);
    // The factor is -1 on one side and 1 on the other, so that `across` means the bone's right
    // side for both hands.
    const quat hand = aim(orRelaxed(onSide(side, arm.fingers), foreArm * -kUp), palm * inwards.x);
    place(poses, bone::of(side, bone::Hand), hand);
    place(poses, bone::of(side, bone::Fingers), hand * turnOnSide(side, rotationAbout(kForward, -arm.curl)));
}

void poseLeg(BonePoses& poses, BodySide side, const Stance::Foot& foot) {
    const quat splay = rotationAbout(kUp, foot.splay);
    const quat turn = splay * rotationAbout(kRight, foot.heel);
    const vec3 ankleOverSole = kUp * jointOf(bone::of(side, bone::Foot)).y;
    const vec3 pivot = foot.heel > 0 ? kBallOfFoot : vec3(0);
    // A raised heel swings the ankle up and over the ball of the foot, which stays put. At zero or
    // below, the foot turns about the point under the ankle instead. The hips play no part, so
    // lowering them bends the knees.
    const vec3 ankle = foot.sole + splay * pivot + turn * (ankleOverSole - pivot);

    reach(poses, bone::of(side, bone::Thigh), onSide(side, ankle), turnOnSide(side, splay) * -kRight, -1);
    place(poses, bone::of(side, bone::Foot), turnOnSide(side, turn));
}

Stance::Arm armOnBall(const Stance& stance, BodySide side, vec3 ball, const Stance::Grip& grip) {
    const vec3 fingers = glm::normalize(grip.fingers);
    // Keeps the part of the palm's direction that is square to the fingers, so where the two
    // disagree the fingers win.
    const vec3 palm = glm::normalize(grip.palm - fingers * glm::dot(grip.palm, fingers));
    // Depends on the hips and torso as they are now. Changing either after holding() takes the
    // hand off the ball.
    const vec3 fromShoulder = onSide(side, ball - shoulderOf(poseTrunk(stance), side));
    return {fromShoulder - palm * kBallOffPalm - fingers * kBallAlongHand, 22, grip.flare, palm, fingers};
}

} // namespace

Stance Stance::holding(vec3 ball, const Grip& rightGrip) const {
    Stance result = *this;
    result.right = armOnBall(*this, BodySide::Right, ball, rightGrip);
    return result;
}

Stance Stance::holding(vec3 ball, const Grip& rightGrip, const Grip& leftGrip) const {
    Stance result = holding(ball, rightGrip);
    result.left = armOnBall(*this, BodySide::Left, ball, leftGrip);
    return result;
}

Stance Stance::mirrored() const {
    const vec3 otherWay{1, -1, -1};
    // The values follow the order of the members in Stance, so a new member has to be added here
    // in its place. Leaning, lift and flip look the same in a mirror and are kept.
    return {onSide(BodySide::Left, hips),
            torso * otherWay,
            head * otherWay,
            left,
            right,
            leftFoot,
            rightFoot,
            lift,
            -spin,
            flip};
}

Posture Stance::posture() const {
    BonePoses poses = poseTrunk(*this);
    poseArm(poses, BodySide::Right, right);
    poseArm(poses, BodySide::Left, left);
    poseLeg(poses, BodySide::Right, rightFoot);
    poseLeg(poses, BodySide::Left, leftFoot);

    const auto& bones = humanSkeleton()->bones;
    const Pose whole{kUp * lift, rotationAbout(kUp, spin)};
    Posture result;
    result.root = whole.toOuter(poses[bone::Hips].position);
    // The flip turns only the hips' rotation and not their position, so the figure rolls about
    // them. The other bones inherit it, because their turns are relative to their parents.
    result.turns[bone::Hips] = whole.rotation * rotationAbout(kRight, -flip) * poses[bone::Hips].rotation;
    for (std::size_t i = 1; i < bones.size(); ++i) {
        result.turns[i] = glm::conjugate(poses[bones[i].parent].rotation) * poses[i].rotation;
    }
    return result;
}

} // namespace drovana
