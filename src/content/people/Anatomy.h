#pragma once

// The skeleton that all the game's people share: 2 tall, facing +z, modelled with its limbs hanging straight.

#include "engine/animation/Skeleton.h"

namespace drovana {

enum class BodySide { Right, Left };

namespace bone {

enum Trunk { Hips, Spine, Chest, Head, kTrunkCount };
enum Limb { Collar, UpperArm, ForeArm, Hand, Fingers, Thigh, Shin, Foot, kLimbCount };

constexpr int of(BodySide side, Limb limb) {
    return int{kTrunkCount} + (side == BodySide::Left ? int{kLimbCount} : 0) + limb;
}

} // namespace bone

// The centre of a ball that a hand holds, from the wrist.
inline constexpr float kBallOffPalm = 0.17F;
inline constexpr float kBallAlongHand = 0.1F;

// Limbs are described for the right side; this carries a point or a direction over to either.
inline vec3 onSide(BodySide side, vec3 onRight) {
    return side == BodySide::Right ? onRight : vec3(-onRight.x, onRight.y, onRight.z);
}

const SkeletonPtr& humanSkeleton();

inline vec3 jointOf(int bone) {
    return humanSkeleton()->bones[bone].joint;
}

} // namespace drovana
