#pragma once

#include "engine/math/Rect.h"

namespace drovana {

class Canvas;
class Node;
class Widget;

// A move, turn and scale in the plane.
struct Affine {
    vec2 x{1, 0};
    vec2 y{0, 1};
    vec2 origin{0};

    vec2 operator()(vec2 point) const { return origin + x * point.x + y * point.y; }

    // The upright box round the rectangle's image.
    Rect operator()(const Rect& rect) const {
        const vec2 half = rect.size() * 0.5F;
        const vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
        return {(*this)(rect.centre()) - reach, (*this)(rect.centre()) + reach};
    }

    // First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }

    float determinant() const { return x.x * y.y - x.y * y.x; }

    // The point whose image this is. The determinant must not be zero.
    vec2 undo(vec2 image) const {
        const vec2 p = image - origin;
        return vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / determinant();
    }
};

// Where a widget is on the screen. Valid until a node is destroyed.
struct Placement {
    Node* node = nullptr;
    const Widget* widget = nullptr;
    const Canvas* canvas = nullptr;
    Rect rect; // units, as laid out
    Affine toPixels;
    Rect clip; // pixels
    float opacity = 1;
    bool dimmed = false; // within a button that is not interactable

    Rect pixels() const { return toPixels(rect); }
    bool contains(vec2 pixel) const { return clip.contains(pixel) && rect.contains(toPixels.undo(pixel)); }
};

} // namespace drovana
