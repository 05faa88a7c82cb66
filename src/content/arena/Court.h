#pragma once

#include "engine/math/Math.h"

// The measures that the scenery and the colliders share, in world units. The floor is at y = 0, with the
// centre spot at the origin and a basket at either end of the z axis.
namespace drovana::court {

constexpr float kHalfWidth = 9;   // the side lines' x
constexpr float kHalfLength = 15; // the base lines' z

// Where the floor ends and the advertising boards stand.
constexpr float kFloorHalfWidth = 11.25F;
constexpr float kFloorHalfLength = 18;

constexpr float kRingZ = 13.4F;
constexpr float kRingHeight = 3.05F;
constexpr float kRingRadius = 0.30F;
constexpr float kRingThickness = 0.06F;

constexpr float kBoardZ = kRingZ + 0.40F; // its face
constexpr float kBoardWidth = 2.0F;
constexpr float kBoardHeight = 1.2F;
constexpr float kBoardBottom = 2.85F;
constexpr float kBoardThickness = 0.06F;

constexpr float kPostZ = 16.6F;
constexpr float kPostPadHeight = 2.3F;
constexpr float kPostPadWidth = 0.56F;

constexpr float kThreePointRadius = 8.2F; // from the spot under the ring
constexpr float kBallRadius = 0.15F;

// `end` is 1 for the basket at +z and -1 for the other.
inline vec3 ringCentre(float end) {
    return {0, kRingHeight, end * kRingZ};
}

} // namespace drovana::court
