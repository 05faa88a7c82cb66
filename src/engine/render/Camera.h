#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace drovana {

// Looks along its node's forward. Of the running cameras, the one with the highest priority draws the scene.
class Camera : public Component {
public:
    float fieldOfView = 40; // degrees from bottom to top, at 16:9
    float nearPlane = 0.3F;
    float farPlane = 200;
    float orthographicSize = 0; // half the height of the view; 0 for perspective
    int priority = 0;
    Color background = Color::hex(0x000000);
};

} // namespace drovana
