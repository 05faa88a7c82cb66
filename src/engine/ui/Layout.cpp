/*
 * Works out where widgets lie on the screen, from the canvases inwards. The constructor gives a
 * canvas the whole stage in units; place() then lists a widget and goes on to its children,
 * handing down transform, clip, opacity and dimming in its own Placement. Parents therefore
 * precede their children, and hit() searches from the back to meet the topmost first. A scroll
 * view first measures its content and shifts it, and lays it out a second time when an item is to
 * be revealed.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Flow.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"

namespace drovana {
namespace {

constexpr float kPressedScale = 0.97F;
constexpr float kPressedDrop = 3;       // units
constexpr float kSmallestShown = 1e-6F; // of the area; a tween from nothing starts below it

// The node's local pose, which has y upwards, about the centre of its rectangle.
Affine poseAbout(const Pose& pose, vec2 centre) {
    const vec3 x = pose.rotation * kRight * pose.scale.x;
    const vec3 y = pose.rotation * kUp * pose.scale.y;
    Affine affine{{x.x, -x.y}, {-y.x, y.y}};
    // The origin is still zero here, so affine(centre) is just the turned and scaled centre.
    // Taking it away leaves the centre in place but for the node's position.
    affine.origin = centre + vec2(pose.position.x, -pose.position.y) - affine(centre);
    return affine;
}

Pose shownPose(const Node& node, const Button* button) {
    Pose pose = node.local;
    if (button && button->isPressed() && button->movesWhenPressed) {
        pose.scale *= kPressedScale;
        pose.position.y -= kPressedDrop;
    }
    return pose;
}

bool takesTouches(const Placement& placement) {
    const Node& node = *placement.node;
    const Button* button = node.get<Button>();
    const Slider* slider = node.get<Slider>();
    return placement.widget->blocksTouches || (button && button->isEnabled()) ||
           (slider && slider->interactable) || node.get<Stick>() || node.get<ScrollView>();
}

} // namespace

float Layout::pixelsPerUnit() {
    // The smaller ratio leaves neither direction short: a stage of 2400 x 1080 gives min(1.875,
    // 1.5) = 1.5, hence 1600 x 720 units.
    const vec2 ratio = Input::stage().size() / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

vec2 Layout::toUnits(vec2 pixel) {
    return (pixel - Input::stage().min) / pixelsPerUnit();
}

Layout::Layout() {
    const float scale = pixelsPerUnit();
    const Rect stage = Input::stage();
    for (Canvas* canvas : Interface::current().uncoveredCanvases()) {
        const Widget* widget = canvas->node().get<Widget>();
        if (!widget) continue;
        place(canvas->node(), rectWithin(*widget, {{0, 0}, stage.size() / scale}),
              {.canvas = canvas, .toPixels = {{scale, 0}, {0, scale}, stage.min}, .clip = stage});
    }
}

const Placement* Layout::find(const Node& node) const {
    const auto match = std::ranges::find(all, &node, &Placement::node);
    return match == all.end() ? nullptr : &*match;
}

const Placement* Layout::hit(vec2 pixel) const {
    const auto match = std::find_if(all.rbegin(), all.rend(), [pixel](const Placement& placement) {
        return placement.contains(pixel) && takesTouches(placement);
    });
    return match == all.rend() ? nullptr : &*match;
}

void Layout::place(Node& node, const Rect& rect, Placement parent) {
    const Button* button = node.get<Button>();
    Placement own = parent;
    own.node = &node;
    own.widget = node.get<Widget>();
    own.rect = rect;
    own.toPixels = parent.toPixels * poseAbout(shownPose(node, button), rect.centre());
    own.opacity *= own.widget->opacity;
    own.dimmed |= button && !button->interactable;
    // Leaves out the children too. Placement::contains() divides by this determinant, so no listed
    // widget may have a zero one.
    if (std::abs(own.toPixels.determinant()) < kSmallestShown) return;

    all.push_back(own);
    if (auto* view = node.get<ScrollView>()) {
        placeScrolled(own, *view);
    } else {
        placeChildren(own, rect);
    }
}

void Layout::placeChildren(const Placement& parent, const Rect& room) {
    for (const Slot& slot : arrangeChildren(*parent.widget, room))
        place(slot.widget->node(), slot.rect, parent);
}

void Layout::placeScrolled(Placement parent, ScrollView& view) {
    const int axis = view.axis;
    const vec2 size = parent.rect.size();
    view.hidden = std::max(0.0F, contentSize(*parent.widget, size.x)[axis] - size[axis]);
    // Clamps the old position to the new range, as the content may have shrunk.
    view.scrollBy(0);
    // `parent` is a copy, so the narrower clip reaches the children but not the view's own entry.
    parent.clip = parent.clip.intersection(parent.pixels());

    const std::size_t firstChild = all.size();
    Rect content = parent.rect;
    // With 400 units of view, 1000 of content and 150 scrolled, 600 are hidden: the start moves
    // back by 150 and the end on by 450, which makes 1000.
    content.min[axis] -= view.scrolled;
    content.max[axis] += view.hidden - view.scrolled;
    placeChildren(parent, content);

    // Cleared before the second pass, which therefore cannot start a third. An item that has no
    // placement is forgotten.
    const Ref<Node> item = std::exchange(view.itemToReveal, nullptr);
    if (const Placement* target = item ? find(*item) : nullptr) {
        view.scrollBy(target->rect.centre()[axis] - parent.rect.centre()[axis]);
        // `target` points into this list, so its rectangle has to be read before the first pass is
        // thrown away.
        all.resize(firstChild);
        placeScrolled(parent, view);
    }
}

} // namespace drovana
