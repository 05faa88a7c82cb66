#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class DrawList;

// A component that shows in the 3D scene while it is running.
class Drawable : public Component {
public:
    // Called only when a picture is drawn, and changes nothing in the game.
    virtual void draw(DrawList& list) const = 0;
};

} // namespace drovana
