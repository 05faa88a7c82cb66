#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Stretches its node's SpriteModel over the view of the main camera, which is orthographic.
class AutoStretchSprite : public Component {
public:
    bool KeepAspectRatio = true;
    bool ExecuteOnUpdate = true; // follows a screen that changes size

private:
    void onStart() override { stretch(); }
    void onPhysicsStep() override {
        if (ExecuteOnUpdate) stretch();
    }

    void stretch();
};

} // namespace drovana
