#pragma once

#include <functional>

#include "engine/animation/Rig.h"

namespace drovana {

// Carries its node to the basket while the rig plays the dunk, from however far away that began.
class DunkLeap : public Component {
public:
    explicit DunkLeap(Rig& rig) : rig(rig) {}

    // The centre of the ring. Without it the dunk goes straight up.
    std::function<vec3()> target;

private:
    void onAnimate() override;

    Ref<Rig> rig;
    vec3 approach = kForward;
    float covered = 0; // of the way
};

} // namespace drovana
