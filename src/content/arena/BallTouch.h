#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class Player;
class Sphere;

// Tunes how the match ball meets the players, for whom a touch is a catch.
class BallTouch : public Component {
public:
    // Adds a second, wider collider to the ball's node.
    BallTouch(Sphere& sphere, Collider& collider);

private:
    void onPhysicsStep() override;

    void protectHolder();
    void offerRestingBall();

    Ref<Sphere> sphere;
    Ref<Collider> collider;
    Ref<Collider> reach;
    Ref<Player> holder;
    float heldFor = 0; // seconds
};

} // namespace drovana
