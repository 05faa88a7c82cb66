/*
 * Guards the velocities that the physics proxy hands to Bullet, which stay zero while code moves
 * the body.
 */
#include "engine/physics/Body.h"

namespace drovana {

void Body::setSimulated(bool simulate) {
    simulated = simulate;
    if (!simulated) linear = angular = pendingAngularImpulse = vec3(0);
}

void Body::setVelocity(vec3 velocity) {
    if (simulated) linear = velocity;
}

void Body::setAngularVelocity(vec3 velocity) {
    if (simulated) angular = velocity;
}

void Body::applyImpulse(vec3 impulse) {
    if (simulated) linear += impulse / mass;
}

void Body::applyAngularImpulse(vec3 impulse) {
    // Kept apart from `angular`, because the inertia that turns it into spin is held by Bullet.
    if (simulated) pendingAngularImpulse += impulse;
}

} // namespace drovana
