#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace drovana {

class Widget;

// The on-screen stick. A finger that comes down in its widget steers Input::axes() until it is lifted.
class Stick : public Component {
public:
    float travel = 64; // units from the centre to full deflection
    Ref<Widget> knob;

    // The finger's place in units from the centre, y downwards.
    void deflect(vec2 offset);
};

} // namespace drovana
