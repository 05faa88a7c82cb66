#pragma once

// The parts of a HUD that the match and the shooting game share.

#include "content/kit/Builder.h"

namespace drovana {

// A big round button without a handler. `key` is the keyboard's way to do the same, or empty.
Builder addActionButton(Builder parent, Icon icon, std::string text, std::string key, Color color,
                        float size);

// The burst with a "2" or a "3" that follows a basket. The panel starts at no scale and its parts hidden.
struct PointsGraphic {
    Builder panel;
    Builder burst;
    Builder two;
    Builder three;
};

PointsGraphic addPointsGraphic(Builder parent);

} // namespace drovana
