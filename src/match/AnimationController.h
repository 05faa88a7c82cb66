#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class Sphere;

// Looks ahead from a child of the ball, and turns a dunk into a shot when the board or the baseline is in
// the way.
class AnimationController : public Component {
public:
    static inline bool blockEffect = true; // false for a while after the effect was shown
    static inline const PerRun perRun{blockEffect};

    void specialblockEffects();
    void enableBlockEffect() { blockEffect = true; }

private:
    void onStart() override;
    void onLateFrame() override;

    Ref<Sphere> sphere;
};

} // namespace drovana
