#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Sphere;

// A side-line trigger or wall: the ball causes a throw-in where it crossed, and a player is sent home.
class Side : public Component {
public:
    bool baseLine = false;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onContactStart(Collider& other) override;

    Ref<Sphere> sphere;
};

} // namespace drovana
