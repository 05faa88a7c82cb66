#pragma once

// The arithmetic of stacks, rows, columns and grids. Lengths are in units.

#include <vector>

#include "engine/ui/Widget.h"

namespace drovana {

struct Slot {
    const Widget* widget;
    Rect rect;
};

// The size that a widget's content asks for, padding included, when the widget is this wide.
vec2 contentSize(const Widget& widget, float width);

// The rectangle of a widget that has this room to itself.
Rect rectWithin(const Widget& widget, const Rect& room);

// The rectangles of the active children, in their order, of a widget that has this rectangle.
std::vector<Slot> arrangeChildren(const Widget& parent, const Rect& rect);

} // namespace drovana
