#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/Typeface.h"

namespace drovana {

// Shows text in its widget, smaller than `size` if that is what it takes to fit.
class Label : public Component {
public:
    static constexpr float kSmallestSize = 18; // units

    std::string text;
    Color color;

    Typeface typeface = Typeface::Body;
    float size = 24; // units
    float minSize = kSmallestSize;
    bool wraps = false;
    vec2 align{0.5F}; // from (0, 0) at the top left to (1, 1)

    float outlineWidth = 0; // units
    Color outlineColor{0, 0, 0, 1};
    Color shadowColor{0, 0, 0, 0};

    bool isShown() const { return isEnabled() && !text.empty() && color.a > 0; }
};

} // namespace drovana
