#pragma once

#include <cmath>

#include "engine/math/Math.h"
#include "match/Ring.h"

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

// Heights of the ball's centre as it is let go, which the match's launch speeds score from: the user's team
// shoots from a standing jump, the computer's from a leap, and a dunk from over the rim. A shooter faces
// the ring and lets go this far in front of his feet.
constexpr float kSetShotRelease = 2.05F;
constexpr float kLeapingShotRelease = 2.7F;
constexpr float kDunkTop = 3.5F;     // the top of the leap
constexpr float kDunkRelease = 3.2F; // pressed onto the ring
constexpr float kShotReach = 0.33F;

// From the spot under the ring to the feet of a shooter who faces it and lets go at `releaseHeight`, `reach`
// from the ring.
inline float standingDistance(float reach, float releaseHeight) {
    const float rise = kRingHeight - releaseHeight;
    return kShotReach + std::sqrt(reach * reach - rise * rise);
}

// The floor's lines are this wide.
constexpr float kLineWidth = 0.085F;

// The three-point line, from the spot under the ring to the middle of its paint. The user's threes begin at
// its inner edge, and the computer's, which leap higher, within it.
inline float threePointRadius() {
    return standingDistance(Ring::kThreePointDistance, kSetShotRelease) + kLineWidth / 2;
}

constexpr float kBallRadius = 0.15F;

// `end` is 1 for the basket at +z and -1 for the other.
inline vec3 ringCentre(float end) {
    return {0, kRingHeight, end * kRingZ};
}

} // namespace drovana::court
