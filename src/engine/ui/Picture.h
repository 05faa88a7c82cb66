#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace drovana {

// Shows a sprite in its widget.
class Picture : public Component {
public:
    enum class Fit {
        Inside,  // whole and undistorted
        Cover,   // undistorted, and cropped to the widget
        Stretch, // whole, in the widget's shape
        Solid,   // no sprite: the widget in plain colour
    };

    Sprite sprite;
    Color color;    // multiplies the sprite
    float fill = 1; // the share of the width that shows, from the left
    Fit fit = Fit::Inside;
    float radius = 0; // of the corners, in units
};

} // namespace drovana
