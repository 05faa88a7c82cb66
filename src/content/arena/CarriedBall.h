#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class Player;
class Sphere;

// How the ball meets the players while one of them holds it. It pushes nobody, since a carrier runs into
// his own ball in every tick; and a new holder has a moment to turn away, or a scrum would juggle it.
class CarriedBall : public Component {
public:
    CarriedBall(Sphere& sphere, Collider& collider);

private:
    void onPhysicsStep() override;

    Ref<Sphere> sphere;
    Ref<Collider> collider;
    Ref<Player> holder;
    float heldFor = 0; // seconds
};

} // namespace drovana
