/*
 * Names ready-made arm, foot and grip settings, and combines them into whole stances with two
 * functions. A caller starts from crouch() or stretched(), then swaps an arm or adjusts single
 * fields. The constants are shared between poses, so changing one number moves each pose that uses
 * it.
 */
#pragma once

// The arms, feet, grips and bodies that key poses are put together from.

#include "content/people/Stance.h"

namespace drovana::limbs {

inline const Stance::Arm kLoose{{0.09F, -0.55F, 0.1F}, 35};
inline const Stance::Arm kReady{{0.11F, -0.42F, 0.24F}, 25, 25};
inline const Stance::Arm kSwungBack{{0.14F, -0.5F, -0.26F}, 40};
inline const Stance::Arm kBalancing{{0.42F, -0.3F, 0.1F}, 20, 35};
inline const Stance::Arm kShielding{{0.14F, -0.24F, 0.36F}, 25, 65};
inline const Stance::Arm kReachingUp{{0.0F, 0.68F, 0.14F}, 5, 35, {0, -0.2F, 1}, {0, 1, 0.2F}};
inline const Stance::Arm kOnHip{{-0.01F, -0.44F, 0.03F}, 50, 85, {-1, -0.4F, 0}, {-0.3F, -0.6F, 0.7F}};
inline const Stance::Arm kFistUp{{0.2F, 0.63F, 0.06F}, 130, 40};
inline const Stance::Arm kFistCocked{{0.12F, 0.06F, 0.27F}, 130, 15};
inline const Stance::Arm kFistDown{{0.08F, -0.3F, 0.2F}, 130, 10};

inline const Stance::Foot kAhead{{0.2F, 0, 0.1F}, 0, 10};
inline const Stance::Foot kBehind{{0.21F, 0, -0.1F}, 0, 20};
inline const Stance::Foot kWide{{0.34F, 0, 0}, 0, 24};
inline const Stance::Foot kTiptoe{{0.18F, 0, 0}, 38, 8};
inline const Stance::Foot kDangling{{0.14F, 0.03F, -0.06F}, 52, 6};
inline const Stance::Foot kTucked{{0.17F, 0.3F, -0.36F}, 80, 8};
inline const Stance::Foot kKneeUp{{0.14F, 0.46F, 0.14F}, 30, 6};

inline const Stance::Grip kBeside{{-1, 0, 0.2F}, {0.2F, 0.3F, 1}, 35};
inline const Stance::Grip kBesideHigh{{-1, 0, 0}, {0, 1, 0.25F}, 30};
inline const Stance::Grip kOnTop{{0, -1, 0}, {0, 0, 1}, 30};
inline const Stance::Grip kBehindBall{{-0.3F, 0, 1}, {0, 1, 0}, 15};
inline const Stance::Grip kUnder{{-0.1F, 0.75F, 0.65F}, {0, 0.65F, -0.75F}, 8};

// With the knees bent by `depth` and the weight over the feet.
inline Stance crouch(float depth, Stance::Arm right = kReady, Stance::Arm left = kReady) {
    // The hips go back by 0.45 of what they go down, and the lean grows to balance that. A depth
    // of 0.2 puts the hips 0.2 down and 0.09 back, with a lean of 4 + 19 = 23.
    return {.hips = {0, -depth, -depth * 0.45F},
            .torso = {4 + depth * 95, 0, 0},
            .right = right,
            .left = left,
            .rightFoot = kAhead,
            .leftFoot = kBehind};
}

// Both feet get the same setting, so a pose with uneven legs has to change one of them afterwards.
inline Stance stretched(Stance::Foot feet, Stance::Arm right = kReady, Stance::Arm left = kReady) {
    return {.hips = {0, 0.05F, 0},
            .torso = {-2, 0, 0},
            .head = {-14, 0, 0},
            .right = right,
            .left = left,
            .rightFoot = feet,
            .leftFoot = feet};
}

} // namespace drovana::limbs
