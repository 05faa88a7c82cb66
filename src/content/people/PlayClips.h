#pragma once

#include "engine/animation/Clip.h"

namespace drovana {

namespace athlete {

// The clips' events.
inline constexpr const char* kThrow = "_EventThrow";
inline constexpr const char* kDunkThrow = "_EventDunkThrow";
inline constexpr const char* kPass = "_EventPass";
inline constexpr const char* kEndPass = "_EventEndPass";

// Every loop keeps this rhythm: two steps, or one bounce of the ball.
inline constexpr float kBeat = 34.0F / 60; // seconds

// A ball that goes between the hand and the bounce point at this speed falls in with the dribbling hand.
inline constexpr float kDribbleSpeed = 2.5F; // units a second
inline const vec3 kBounceSpot{0.38F, 0.15F, 0.42F};

// A dunk's leap ends with the ball held high, a little short of the ring. The hand then presses it down onto
// the ring and lets go.
inline constexpr float kDunkArrival = 0.6F;              // seconds
inline constexpr float kDunkReach = 0.48F;               // from the player's axis to the ball
inline constexpr float kDunkShortOfRing = 0.24F;         // from the ball, at the top, to the ring's centre
inline constexpr float kDunkSlam = kDunkArrival + 0.08F; // seconds

} // namespace athlete

// What a basketball player does in a match.
struct PlayClips {
    static const PlayClips& all();

    ClipPtr idle, holdBall, dribble, lowDribble, guard;
    ClipPtr run, runDribbling, runShielding;
    ClipPtr setShot, leapingShot, pass, sidePass, dunk, jump, block;
};

} // namespace drovana
