#pragma once

#include "content/people/Anatomy.h"

namespace drovana {

// A pose as an animator thinks of it: where the hips, hands and feet are. Elbows and knees follow.
// For arms and feet x points away from the body, so that one value serves either side. Angles are degrees.
struct Stance {
    struct Arm {
        vec3 wrist{0.07F, -0.58F, 0.06F}; // from the shoulder, which is 0.62 away when the arm is straight
        float curl = 30;                  // of the fingers: 0 is flat and 130 a fist
        float flare = 20;                 // of the elbow, outwards
        vec3 palm{0};                     // where the palm faces; zero leaves the wrist relaxed
        vec3 fingers{0};                  // where the fingers point; likewise
    };

    struct Foot {
        vec3 sole{0.16F, 0, 0}; // the point under the ankle when the foot is flat
        float heel = 0;         // raised about the ball of the foot
        float splay = 10;
    };

    // How a hand lies on a ball.
    struct Grip {
        vec3 palm;
        vec3 fingers;
        float flare = 25;
    };

    vec3 hips{0, -0.02F, 0}; // from standing upright
    vec3 torso{0};           // lean forwards, twist to the right, tilt to the left
    vec3 head{0};            // likewise, whatever the torso does
    Arm right;
    Arm left;
    Foot rightFoot;
    Foot leftFoot;
    float lift = 0; // raises the whole figure
    float spin = 0; // turns the whole figure to the right
    float flip = 0; // turns it backwards about its hips

    // With the right hand, or both, on a ball whose centre is there before the lift and the spin.
    Stance holding(vec3 ball, const Grip& rightGrip) const;
    Stance holding(vec3 ball, const Grip& rightGrip, const Grip& leftGrip) const;

    Stance mirrored() const;

    Posture posture() const;
};

} // namespace drovana
