#pragma once

#include <vector>

#include "engine/ui/Placement.h"

namespace drovana {

class ScrollView;

// Where every visible widget is at this moment. Nothing is kept between layouts, so nothing can be stale,
// and a tick in which nobody touches, asks or draws makes none.
class Layout {
public:
    // The screen is at least this many units wide and high, and exactly so in one direction.
    static constexpr vec2 kReferenceSize{1280, 720};

    static float pixelsPerUnit();

    // Where a pixel of the screen is in the units that canvases are laid out in.
    static vec2 toUnits(vec2 pixel);

    Layout();

    // From bottom to top; a widget comes before its children.
    const std::vector<Placement>& placements() const { return all; }

    const Placement* find(const Node& node) const;

    // The topmost widget at this pixel that answers or blocks a finger.
    const Placement* hit(vec2 pixel) const;

private:
    void place(Node& node, const Rect& rect, Placement parent);
    void placeChildren(const Placement& parent, const Rect& room);
    void placeScrolled(Placement parent, ScrollView& view);

    std::vector<Placement> all;
};

} // namespace drovana
