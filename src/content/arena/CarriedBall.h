#pragma once

#include "content/arena/Solids.h"
#include "match/Sphere.h"

namespace drovana {

// A carrier runs into his own ball in every tick. While it is held, players touch it without being pushed.
class CarriedBall : public Component {
public:
    CarriedBall(Sphere& sphere, Collider& collider) : sphere(sphere), collider(collider) {}

private:
    void onPhysicsStep() override { collider->passesThrough = sphere->owner ? layers::kPlayers : 0; }

    Ref<Sphere> sphere;
    Ref<Collider> collider;
};

} // namespace drovana
