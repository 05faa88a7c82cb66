#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace drovana {

// Makes a node a rigid body, whose shape is the first collider on that node. Colliders below it are carried
// along and report to it. Writing the node's position, or turning a parent, moves the body and gives it no
// velocity.
class Body : public Component {
public:
    // Set these before the body is created.
    float mass = 1;
    float drag = 0; // per second: speed falls by e^(-drag t)
    float angularDrag = 0.05F;
    float maxSpin = 1000; // radians a second
    bool usesGravity = true;
    bool isFast = false;   // shortens the steps as it speeds up, so that it never tunnels
    bool isWalker = false; // keeps its height and rotation, and is pushed aside without gaining speed

    // A body is either simulated or moved by code alone. Becoming code-moved zeroes its velocities.
    bool isSimulated() const { return simulated; }
    void setSimulated(bool simulate);

    vec3 velocity() const { return linear; }         // units a second
    vec3 angularVelocity() const { return angular; } // radians a second

    // These do nothing to a code-moved body.
    void setVelocity(vec3 velocity);
    void setAngularVelocity(vec3 velocity);
    void applyImpulse(vec3 impulse);
    void applyAngularImpulse(vec3 impulse);

private:
    friend class PhysicsProxy;

    vec3 linear{0};
    vec3 angular{0};
    vec3 pendingAngularImpulse{0};
    bool simulated = true;
};

} // namespace drovana
