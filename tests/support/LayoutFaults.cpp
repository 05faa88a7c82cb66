/*
 * Measures the widgets under a root at three screen sizes and describes those that are cut off,
 * overlapping, too small or too full. For each size the stage is resized and a new Audit does all
 * its work in its constructor: it picks the visible placements, inspects each, and so gathers
 * controls and texts, which it then compares in pairs. Faults are kept with their node, and
 * layoutFaults turns them into lines and drops the repeated ones.
 */
#include "support/LayoutFaults.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "content/kit/Builder.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stick.h"
#include "engine/ui/TextBlock.h"
#include "menus/dialogs/HeaderBarListener.h"

namespace drovana {
namespace {

constexpr float kSlack = 1; // units

// The shared area is shrunk by half a unit on each side before it counts, so neighbours that
// merely touch or are rounded together pass. A shared strip of 0.8 x 40 has no width left, while
// one of 3 x 40 leaves 2 x 39 and is an overlap.
bool overlap(const Rect& a, const Rect& b) {
    return !Insets(kSlack / 2).inside(a.intersection(b)).isEmpty();
}

// The outer rectangle grows by one unit on each side, and the inner one must survive the
// intersection unchanged. Within 0 to 100, an inner edge at 100.5 passes and one at 102 does not.
bool encloses(const Rect& outer, const Rect& inner) {
    return Insets(-kSlack).inside(outer).intersection(inner) == inner;
}

// A node counts as within itself, and a null node is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->parent();
    return node != nullptr;
}

// A disabled button or slider is no control, so it may be small or covered without a fault.
bool isControl(const Node& node) {
    const Button* button = node.get<Button>();
    const Slider* slider = node.get<Slider>();
    return (button && button->isEnabled()) || (slider && slider->interactable) || node.get<Stick>();
}

// Builds the path from the top down by recursion and leaves out the topmost node, unless that is
// the node itself. For a label "Play" in Panel in Root it gives Panel > "Play". The text of an
// icon label would not be readable, so its node's name stands in.
std::string describe(const Node& node) {
    const Label* label = node.get<Label>();
    const std::string own = label && label->typeface != Typeface::Icons ? '"' + label->text + '"' : node.name;
    return node.parent() && node.parent()->parent() ? describe(*node.parent()) + " > " + own : own;
}

// One look at the screen as it is now. Its rectangles are in units.
class Audit {
public:
    explicit Audit(Node& root) {
        for (const Placement& placement : layout.placements()) {
            if (isWithin(placement.node, root) && placement.opacity > 0 && !isBlocked(placement, root))
                inspect(placement);
        }
        // Without this, a root with nothing visible would pass with an empty list.
        if (controls.empty() && texts.empty()) report(root, "shows no text or control, or is covered");
        findOverlaps(controls);
        findOverlaps(texts);
    }

    std::vector<std::pair<const Node*, std::string>> faults;

private:
    struct Item {
        const Node* node;
        Rect rect;
    };

    static Rect toUnits(const Rect& pixels) {
        return {Layout::toUnits(pixels.min), Layout::toUnits(pixels.max)};
    }

    void report(const Node& node, std::string fault) { faults.emplace_back(&node, std::move(fault)); }

    // By a later part of the same screen, such as a dialog of its own.
    bool isBlocked(const Placement& placement, const Node& root) const {
        const Placement* end = layout.placements().data() + layout.placements().size();
        // The search begins just behind this placement in the layout's own array, so the argument
        // must be a reference into that array and not a copy. A node's own descendants do not
        // block it. Only the centre is tested, so a partly covered widget is still inspected.
        return std::any_of(&placement + 1, end, [&](const Placement& above) {
            return above.widget->blocksTouches && isWithin(above.node, root) &&
                   !isWithin(above.node, *placement.node) && above.contains(placement.pixels().centre());
        });
    }

    void inspect(const Placement& placement) {
        const Node& node = *placement.node;
        // A control as tall as the screen takes taps anywhere and lies under the others on
        // purpose. Among the controls it would be reported as overlapping nearly all of them.
        const bool isTapAnywhere = toUnits(placement.pixels()).size().y >= screen.size().y - kSlack;
        if (isControl(node) && !isTapAnywhere) inspectControl(placement);
        if (const Label* label = node.get<Label>();
            label && label->isShown() && label->typeface != Typeface::Icons)
            inspectText(placement, *label);
        inspectFlow(placement);
    }

    void inspectControl(const Placement& placement) {
        const vec2 size = placement.rect.size();
        // Size is judged on the layout rectangle in units, whereas the place is judged below on
        // the pixels after conversion.
        if (std::min(size.x, size.y) < theme::kTouchSize - kSlack / 2)
            report(*placement.node, fmt::format("is too small to touch: {:.0f} x {:.0f}", size.x, size.y));
        inspectPlace(placement, placement.pixels(), controls);
    }

    void inspectText(const Placement& placement, const Label& label) {
        const Rect box = placement.widget->padding.inside(placement.rect);
        const TextBlock block = TextBlock::fitted(label, box);
        if (!block.fits) {
            report(*placement.node,
                   fmt::format("needs {:.0f} x {:.0f} and has {:.0f} x {:.0f}", block.bounds.size().x,
                               block.bounds.size().y, box.size().x, box.size().y));
        }
        if (block.size < Label::kSmallestSize) report(*placement.node, "is too small to read");

        // Takes away the space above and below capital letters, so that lines set close together
        // do not count as overlapping. With a capital height of 0.7 and a size of 40, that would
        // be 40 x 0.3 / 2 = 6 units at the top and at the bottom.
        const Insets aboveAndBelowCapitals{0, block.size * (1 - Font::kCapHeight) / 2};
        inspectPlace(placement, placement.toPixels(aboveAndBelowCapitals.inside(block.bounds)), texts);
    }

    void inspectPlace(const Placement& placement, const Rect& pixels, std::vector<Item>& peers) {
        const Node& node = *placement.node;
        const Rect shown = toUnits(pixels.intersection(placement.clip));
        Rect needed = toUnits(pixels);
        // Along the scrolling axis the position is replaced by the centre of the visible part,
        // since content may be scrolled out of sight there. Across that axis it must still fit.
        if (const auto* view = node.getInParents<ScrollView>()) {
            needed.min[view->axis] = needed.max[view->axis] = toUnits(placement.clip).centre()[view->axis];
        }
        if (!encloses(toUnits(placement.clip), needed))
            report(node, "is cut off by the edge of the screen or of its scroll view");

        // Ads may use the banner's strip, and the header bar matters only to ordinary screens, as
        // other layers are not tested against it.
        const Layer layer = placement.canvas->layer;
        if (layer != Layer::Ad && overlap(shown, bannerStrip)) report(node, "is in the banner's strip");
        if (layer == Layer::Screen && hasHeader && overlap(shown, headerZone))
            report(node, "is under the header bar");
        // Only the visible part is kept for the overlap test, so content that is scrolled away
        // cannot collide with what lies outside its view.
        peers.push_back({&node, shown});
    }

    void inspectFlow(const Placement& placement) {
        const Widget& widget = *placement.widget;
        const Placement* parent = placement.node->parent() ? layout.find(*placement.node->parent()) : nullptr;
        // A stack does not line its children up, and a scroll view is meant to hold more than it
        // shows, so neither has to enclose them.
        if (!parent || parent->widget->flow == Widget::Flow::Stack || parent->node->get<ScrollView>()) return;
        // A child that floats or has a pivot or offset of its own is placed by hand and may leave
        // its parent.
        if (widget.floats || widget.pivot || widget.offset != vec2(0)) return;
        // The fault goes to the parent, so several children that stick out give the same line,
        // which is listed once.
        if (!encloses(parent->rect, placement.rect))
            report(*parent->node, fmt::format("cannot hold its children in {:.0f} x {:.0f}",
                                              parent->rect.size().x, parent->rect.size().y));
    }

    // A control may lie within another.
    void findOverlaps(const std::vector<Item>& items) {
        // Each pair is compared once, and the fault is reported on the item that was gathered
        // first.
        for (auto first = items.begin(); first != items.end(); ++first) {
            for (auto second = first + 1; second != items.end(); ++second) {
                if (overlap(first->rect, second->rect) && !isWithin(second->node, *first->node))
                    report(*first->node, "overlaps " + describe(*second->node));
            }
        }
    }

    const Layout layout;
    // Members are initialised in the order of their declaration, so this must stay ahead of the
    // two zones that are computed from it.
    const Rect screen = toUnits(Input::stage());
    const Rect bannerStrip =
        Rect::at(vec2(screen.centre().x, screen.max.y) - theme::kBannerStrip * kBottom, theme::kBannerStrip);
    // Reaches down to the lower edge of a touch-sized button centred in the top bar. With a bar of
    // 100 and a button of 60, that is 50 + 30 = 80, or (100 + 60) / 2.
    const Rect headerZone{{screen.max.x - theme::kMargin - theme::kHeaderWidth, 0},
                          {screen.max.x, (theme::kTopBarHeight + theme::kTouchSize) / 2}};
    const bool hasHeader = findWithTag(HeaderBarListener::kTag) != nullptr;
    std::vector<Item> controls;
    std::vector<Item> texts;
};

} // namespace

std::string layoutFaults(Node& root) {
    const ivec2 original = Input::screenSize();
    std::set<std::string> known;
    std::string lines;
    for (const ivec2 size : {ivec2(1280, 720), ivec2(1024, 768), ivec2(2520, 1080)}) {
        Input::current().resize(size);
        // An Audit keeps the layout it was built with, so each size needs its own. The loop's
        // reference to a member keeps the temporary alive until the last fault has been read.
        for (const auto& [node, fault] : Audit(root).faults) {
            const std::string line = describe(*node) + " " + fault;
            // A fault that shows at several sizes is listed under the first one. If its text
            // contains measurements that differ, each version gets a line.
            if (known.insert(line).second) lines += fmt::format("at {}x{}: {}\n", size.x, size.y, line);
        }
    }
    // The size is global state, so it is put back for whatever the test does next.
    Input::current().resize(original);
    return lines;
}

} // namespace drovana
