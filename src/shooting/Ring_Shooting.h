#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Ball_Shooting;

// The shooting game's ring. It takes a ball that comes from above and was shot inside the meter's window;
// any other bounces off.
class Ring_Shooting : public Component {
private:
    void onStart() override;
    void onContactStart(Collider& other) override;

    void score(Ball_Shooting& ball, int points);
    Routine showBasket(Node& ball);

    Ref<Collider> meshCollider;
};

} // namespace drovana
