#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Body;

// The ball of the shooting game. It is thrown as far to the side as the meter says, and calls a miss when it
// has bounced out on the floor.
class Ball_Shooting : public Component {
public:
    Ref<Node> Owner;
    Ref<Body> rb;
    float angle = 0; // the meter's value at the shot, which is also its push along x
    int bounce = 0;  // floor contacts left

    // The impulses from the three spots, with the meter at 0.
    vec3 throwSpeed1{0};
    vec3 throwSpeed2{0};
    vec3 throwSpeed3{0};

    void throwBall();

private:
    void onCreate() override;
    void onFrame() override;
    void onContactStart(Collider& other) override;

    float sinceBounce = 0; // seconds since the last floor contact, or the throw
};

} // namespace drovana
