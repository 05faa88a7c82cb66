#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace drovana {

// Besides a number of units, a width or height can be one of these.
inline constexpr float kFit = -1;  // as much as the content needs
inline constexpr float kFill = -2; // as much as the parent has to give

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    vec2 total() const { return {left + right, top + bottom}; }
    Rect inside(const Rect& rect) const {
        return {rect.min + vec2(left, top), rect.max - vec2(right, bottom)};
    }

    float left;
    float top;
    float right;
    float bottom;
};

// Gives its node a rectangle on a Canvas and arranges the children that have one too. Lengths are in units,
// of which the screen has at least 1280 x 720, with y downwards. The node's local position (y upwards),
// turn and scale apply on top of the layout, about the rectangle's centre.
class Widget : public Component {
public:
    enum class Flow { Stack, Row, Column, Grid };

    vec2 size{kFill};
    vec2 maxSize{1e6F};
    float flex = 1; // its share of a row's or column's spare length, when it fills that way
    Insets margin;

    Rect region{{0, 0}, {1, 1}}; // the part of its room that it uses, in fractions
    vec2 anchor{0.5F};           // where in that it sits, from (0, 0) at the top left to (1, 1)
    std::optional<vec2> pivot;   // its own point that lies on the anchor; by default the like one
    vec2 offset{0};
    bool floats = false; // has the parent's whole rectangle as its room, and takes none from its siblings

    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    float justify = 0.5F; // the share of a row's, column's or grid's spare length that comes first
    int columns = 1;      // of a grid

    float opacity = 1;          // children included
    bool blocksTouches = false; // keeps fingers from whatever lies under it
};

} // namespace drovana
