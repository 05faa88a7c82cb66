/*
 * Computes where the children of a widget go, in two stages. Measuring works upwards: a widget's
 * content length comes from its label and its children, which are measured in the same way.
 * Placing works downwards: arrangeChildren() splits the padded inside of a rect into a room for
 * each flowing child, and rectWithin() then sets the child within its room. Widths are settled
 * before heights throughout, because a height can depend on the width. Nothing is stored between
 * calls.
 */
#include "engine/ui/Flow.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextBlock.h"

namespace drovana {
namespace {

using Flow = Widget::Flow;
using Widgets = std::vector<const Widget*>;

constexpr int kX = 0;
constexpr int kY = 1;
// Given as the width when a widget is asked how wide it would like to be, so that the answer does
// not depend on the room.
constexpr float kUnlimited = 1e6F;

Widgets activeChildren(const Widget& parent) {
    Widgets children;
    for (const Node* child : parent.node().children()) {
        const Widget* widget = child->isActive() ? child->get<Widget>() : nullptr;
        // A canvas within the tree is left out, since its widget has the whole screen for its
        // room.
        if (widget && !child->get<Canvas>()) children.push_back(widget);
    }
    return children;
}

Widgets flowingChildren(const Widget& parent) {
    Widgets children = activeChildren(parent);
    std::erase_if(children, [](const Widget* child) { return child->floats; });
    return children;
}

float gaps(const Widget& parent, std::size_t count) {
    return count > 1 ? parent.gap * static_cast<float>(count - 1) : 0;
}

std::size_t gridRows(const Widget& grid, std::size_t count) {
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. There must be at least one
    // column.
    return (count + grid.columns - 1) / grid.columns;
}

float cellWidth(const Widget& grid, float innerWidth) {
    // With 3 columns, a gap of 10 and a width of 320, a cell is (320 - 20) / 3 = 100 wide.
    return (innerWidth - gaps(grid, grid.columns)) / static_cast<float>(grid.columns);
}

// Declared early because measuring is recursive: a widget's content includes what its children
// want, and theirs includes their own children.
float contentLength(const Widget& widget, int axis, float width);

// Margins included. One that fills asks for as much as one that fits.
float wantedLength(const Widget& widget, int axis, float width) {
    const float own = widget.size[axis] >= 0 ? widget.size[axis] : contentLength(widget, axis, width);
    return std::min(own, widget.maxSize[axis]) + widget.margin.total()[axis];
}

// Margins excluded, in a room whose margins have been taken off.
float lengthWithin(const Widget& widget, int axis, float room, float width) {
    const float size = widget.size[axis];
    if (size >= 0) return size;
    // Margins wider than the room make it negative, and it then counts as 0.
    const float limit = std::clamp(room, 0.0F, widget.maxSize[axis]);
    return size == kFill ? limit : std::min(limit, contentLength(widget, axis, width));
}

float wantedHeight(const Widget& widget, float roomWidth) {
    // The width that the widget would get in this room comes first, as its content's height is
    // measured at that width.
    const float width = lengthWithin(widget, kX, roomWidth - widget.margin.total().x, kUnlimited);
    return wantedLength(widget, kY, width);
}

// Shares a row's width or a column's height. Those that fill get what is spare; when there is too little,
// those that fit give way.
std::vector<float> shareLength(const Widget& parent, const Widgets& children, int axis, vec2 room) {
    std::vector<float> lengths;
    float spare = room[axis] - gaps(parent, children.size());
    float flex = 0;
    float yielding = 0;
    for (const Widget* child : children) {
        const float size = child->size[axis];
        // One that fills starts with its margins only, and gets its share in the second pass, when
        // the lengths of all the others are known.
        const float length = size == kFill ? child->margin.total()[axis]
                             : axis == kX  ? wantedLength(*child, kX, kUnlimited)
                                           : wantedHeight(*child, room.x);
        lengths.push_back(length);
        spare -= length;
        if (size == kFill) flex += child->flex;
        if (size == kFit) yielding += length;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Widget& child = *children[i];
        // With 180 spare, children of flex 1 and 2 get 60 and 120. What a child cannot take
        // because of its maximum size is not passed on to the others; it stays free, and
        // lineRooms() places it by justify.
        if (child.size[axis] == kFill && spare > 0)
            lengths[i] += std::min(spare * child.flex / flex, child.maxSize[axis]);
        // When 50 are missing and those that fit want 200 together, each keeps 1 - 50 / 200 = 0.75
        // of its length. Fixed sizes do not shrink, so the row can still overflow.
        if (child.size[axis] == kFit && spare < 0 && yielding > 0)
            lengths[i] *= std::max(0.0F, 1 + spare / yielding);
    }
    return lengths;
}

// What each child asks for along an axis when the parent has this much width for them.
std::vector<float> wantedLengths(const Widget& parent, const Widgets& children, int axis, float innerWidth) {
    std::vector<float> widths(children.size(),
                              parent.flow == Flow::Grid ? cellWidth(parent, innerWidth) : innerWidth);
    // In a row, each child's height depends on the width that it ends up with, so the widths are
    // shared out first. The height of 0 is not read when sharing along x.
    if (axis == kY && parent.flow == Flow::Row) widths = shareLength(parent, children, kX, {innerWidth, 0});

    std::vector<float> lengths;
    for (std::size_t i = 0; i < children.size(); ++i) {
        lengths.push_back(axis == kX ? wantedLength(*children[i], kX, kUnlimited)
                                     : wantedHeight(*children[i], widths[i]));
    }
    return lengths;
}

float childrenLength(const Widget& parent, int axis, float innerWidth) {
    const Widgets children = flowingChildren(parent);
    if (children.empty()) return 0;
    const std::vector<float> lengths = wantedLengths(parent, children, axis, innerWidth);
    // Along the flow the lengths add up; across it, and in a stack, the longest child decides.
    if (parent.flow == (axis == kX ? Flow::Row : Flow::Column))
        return std::accumulate(lengths.begin(), lengths.end(), gaps(parent, lengths.size()));

    const float longest = std::ranges::max(lengths);
    if (parent.flow != Flow::Grid) return longest;
    // Cells are all as long as the longest child: 5 children in 3 columns make 2 rows, which at 40
    // each and a gap of 10 are 90 high.
    const std::size_t cells = axis == kX ? parent.columns : gridRows(parent, children.size());
    return longest * static_cast<float>(cells) + gaps(parent, cells);
}

float contentLength(const Widget& widget, int axis, float width) {
    // Padding is taken off before measuring and added back at the end, so text and children are
    // measured at the width that is left for them.
    const float innerWidth = width - widget.padding.total().x;
    const Label* label = widget.node().get<Label>();
    const float text = label ? TextBlock::naturalSize(*label, innerWidth)[axis] : 0;
    return std::max(text, childrenLength(widget, axis, innerWidth)) + widget.padding.total()[axis];
}

std::vector<Rect> lineRooms(const Widget& parent, const Widgets& children, int axis, const Rect& inner) {
    const std::vector<float> lengths = shareLength(parent, children, axis, inner.size());
    const float used = std::accumulate(lengths.begin(), lengths.end(), gaps(parent, lengths.size()));
    // Justify is the share of the free length that goes before the first child: with 100 free, 0.5
    // starts 50 in and 1 puts the last child against the end. An overflow makes the free length
    // negative, so the start moves back instead.
    float at = inner.min[axis] + (inner.size()[axis] - used) * parent.justify;

    std::vector<Rect> rooms;
    for (const float length : lengths) {
        // Starts as the whole inner rect, so across the line each child has all the room. Along
        // it, the room includes the child's margins, which rectWithin() takes off.
        Rect& room = rooms.emplace_back(inner);
        room.min[axis] = at;
        room.max[axis] = at + length;
        at += length + parent.gap;
    }
    return rooms;
}

// All cells are alike. They stretch to the grid's height if a child fills, and a short last row is justified.
std::vector<Rect> gridRooms(const Widget& grid, const Widgets& children, const Rect& inner) {
    const std::size_t columns = grid.columns;
    const std::size_t rows = gridRows(grid, children.size());
    const float shared = inner.size().y - gaps(grid, rows);
    const bool stretches = std::ranges::any_of(children, [](auto* child) { return child->size.y == kFill; });
    const vec2 cell{cellWidth(grid, inner.size().x),
                    stretches ? shared / static_cast<float>(rows)
                              : std::ranges::max(wantedLengths(grid, children, kY, inner.size().x))};
    // Stretched cells use up the shared height, which leaves nothing to justify.
    const float top = (shared - cell.y * static_cast<float>(rows)) * grid.justify;

    std::vector<Rect> rooms;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t row = i / columns;
        // With 7 children in 3 columns, the last row holds one and misses 2, so a justify of 0.5
        // moves it by one column, to the middle. Full rows miss none.
        const std::size_t missing = columns - std::min(columns, children.size() - row * columns);
        const vec2 place{static_cast<float>(i % columns) + static_cast<float>(missing) * grid.justify, row};
        rooms.push_back(Rect::at(inner.min + vec2(0, top) + place * (cell + grid.gap), cell));
    }
    return rooms;
}

std::vector<Rect> roomsOf(const Widget& parent, const Widgets& children, const Rect& inner) {
    if (children.empty()) return {};
    switch (parent.flow) {
        case Flow::Row: return lineRooms(parent, children, kX, inner);
        case Flow::Column: return lineRooms(parent, children, kY, inner);
        case Flow::Grid: return gridRooms(parent, children, inner);
        case Flow::Stack: break;
    }
    // Children of a stack lie over one another, each with the whole inner rect.
    return {children.size(), inner};
}

} // namespace

vec2 contentSize(const Widget& widget, float width) {
    return {contentLength(widget, kX, kUnlimited), contentLength(widget, kY, width)};
}

Rect rectWithin(const Widget& widget, const Rect& room) {
    // The region is a part of the room in fractions of its size, and the margins come off that
    // part.
    const Rect area = widget.margin.inside(
        {room.min + room.size() * widget.region.min, room.min + room.size() * widget.region.max});
    const float width = lengthWithin(widget, kX, area.size().x, kUnlimited);
    const vec2 size{width, lengthWithin(widget, kY, area.size().y, width)};
    const vec2 anchor = area.min + area.size() * widget.anchor + widget.offset;
    // Without a pivot, the anchor is used for both. In an area 200 wide, a widget of 50 with
    // anchor 0.5 starts at 100 - 25 = 75, centred, and with anchor 1 at 200 - 50 = 150, flush with
    // the far edge.
    return Rect::at(anchor - size * widget.pivot.value_or(widget.anchor), size);
}

std::vector<Slot> arrangeChildren(const Widget& parent, const Rect& rect) {
    // Holds rooms for flowing children only, in the order of activeChildren(). The loop below
    // relies on this: it takes the next room just for a child that does not float, while one that
    // floats gets the full rect, padding included.
    const std::vector<Rect> rooms = roomsOf(parent, flowingChildren(parent), parent.padding.inside(rect));
    std::vector<Slot> slots;
    auto nextRoom = rooms.begin();
    for (const Widget* child : activeChildren(parent))
        slots.push_back({child, rectWithin(*child, child->floats ? rect : *nextRoom++)});
    return slots;
}

} // namespace drovana
