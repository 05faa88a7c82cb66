#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace drovana {

// Lengths are in units.
struct PanelStyle {
    Color top{0, 0, 0, 0};
    Color bottom = top;
    float radius = 0; // anything above half the shorter side makes a pill or a disc
    float borderWidth = 0;
    Color borderColor;
    float shadowSize = 0;
    Color shadowColor{0, 0, 0, 0.45F};
    float lip = 0;         // the thickness of a darker edge underneath
    float slant = 0;       // how far the top leans to the right, as a share of the height
    bool sideways = false; // the gradient runs from left (`top`) to right (`bottom`)
};

// Draws a rounded plate behind whatever else its widget shows.
class Panel : public Component {
public:
    explicit Panel(const PanelStyle& style = {}) : style(style) {}

    PanelStyle style;
};

} // namespace drovana
