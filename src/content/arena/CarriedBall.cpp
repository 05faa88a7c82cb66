/*
 * Each physics step times how long the present owner has had the ball and sets both of the
 * collider's masks from that.
 */
#include "content/arena/CarriedBall.h"

#include "content/arena/Solids.h"
#include "engine/time/Time.h"
#include "match/Sphere.h"

namespace drovana {

CarriedBall::CarriedBall(Sphere& sphere, Collider& collider) : sphere(sphere), collider(collider) {}

void CarriedBall::onPhysicsStep() {
    constexpr float kGrace = 0.3F; // seconds
    // Compare before the holder is updated, or the time would never restart.
    heldFor = holder == sphere->owner ? heldFor + Time::delta() : 0;
    holder = sphere->owner;

    collider->passesThrough = holder ? layers::kPlayers : 0;
    collider->meets = holder && heldFor < kGrace ? ~layers::kPlayers : kAllLayers;
}

} // namespace drovana
