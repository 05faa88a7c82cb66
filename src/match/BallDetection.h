#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace drovana {

class Sphere;

// A baseline trigger: whatever enters it causes a throw-in from under the nearer basket.
class BallDetection : public Component {
public:
    bool baseLine = true;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    Ref<Sphere> sphere;
    std::vector<Ref<Node>> goalRing;
    Ref<Node> nearestRing;
};

} // namespace drovana
