/*
 * Turns each tick's touches into presses, clicks, slides, stick movement and scrolling. A new
 * touch is looked up in the layout and opens a grip; later touches of that finger go to the grip,
 * whatever lies under them by then. The order within a tick matters: owed releases and vanished
 * controls come first, then touches, then drag speeds, then coasting. Grips hold their controls by
 * Ref, as a handler may destroy them.
 */
#include "engine/ui/Fingers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"
#include "platform/Log.h"

namespace drovana {
namespace {

constexpr float kDragThreshold = 12;    // units
constexpr float kSpeedSmoothing = 0.4F; // the latest tick's share in a drag's speed
constexpr float kSpeedKept = 0.94F;     // by a coasting view from one tick to the next
constexpr float kRestingSpeed = 0.2F;   // units a tick

// The nearest view round the node that has anything to scroll.
ScrollView* scrollViewOf(const Node* node) {
    for (; node; node = node->parent()) {
        auto* view = node->get<ScrollView>();
        if (view && view->range() > 0) return view;
    }
    return nullptr;
}

void slide(Slider& slider, float share) {
    slider.setValue(std::lerp(slider.minValue(), slider.maxValue(), share));
    slider.onDrag();
}

} // namespace

void Fingers::tick() {
    for (const Action& release : std::exchange(lateReleases, {})) release();
    letGoOfHiddenControls();

    for (const Touch& touch : Input::touches()) {
        const auto grip = std::ranges::find(grips, touch.finger, &Grip::finger);
        if (touch.phase == Touch::Phase::Down) {
            down(touch);
        } else if (grip != grips.end() && touch.phase == Touch::Phase::Move) {
            move(*grip, touch.position);
        } else if (grip != grips.end()) {
            // Copied before the erase, which invalidates the iterator.
            const Grip lifted = *grip;
            grips.erase(grip);
            up(lifted, touch);
        }
    }

    for (Grip& grip : grips) {
        grip.isNew = false;
        // From rest, a steady 10 units a tick gives 4, then 6.4. A finger held still before it
        // lifts lets the speed sink again.
        grip.speed = std::lerp(grip.speed, std::exchange(grip.draggedThisTick, 0), kSpeedSmoothing);
    }
    coast();
}

void Fingers::down(const Touch& touch) {
    const Layout layout;
    const Placement* target = layout.hit(touch.position);
    if (!target) return;

    const Node& node = *target->node;
    Grip grip{touch.finger, touch.position, touch.position, target->rect, target->toPixels};
    if (auto* stick = node.get<Stick>()) {
        // A second finger on a held stick gets no grip, so two fingers never steer the same one.
        if (std::ranges::any_of(grips, [stick](const Grip& other) { return other.stick == stick; })) return;
        grip.stick = stick;
    } else if (auto* slider = node.get<Slider>(); slider && slider->interactable) {
        grip.slider = slider;
    } else {
        grip.scroll = scrollViewOf(&node);
        // A new touch stops a view that is still coasting.
        std::erase_if(coasting, [&](const Coast& coast) { return coast.scroll == grip.scroll; });
        if (auto* button = node.get<Button>()) press(grip, *button);
    }
    // Moving at once lets a slider or stick answer the touch itself, before the finger has moved.
    move(grips.emplace_back(std::move(grip)), touch.position);
}

void Fingers::move(Grip& grip, vec2 pixel) {
    // Uses the transform from when the finger came down, so a control that moves or scales under
    // the finger does not change the reading.
    const vec2 point = grip.toPixels.undo(pixel);
    if (grip.stick && grip.stick->isRunning()) {
        grip.steers = true;
        grip.stick->deflect(point - grip.rect.centre());
    }
    if (grip.slider) slide(*grip.slider, (point.x - grip.rect.min.x) / grip.rect.size().x);
    if (grip.scroll) drag(grip, pixel);
    grip.last = pixel;
}

void Fingers::up(Grip grip, const Touch& touch) {
    letGoOfStick(grip);
    if (grip.drags) coasting.push_back({grip.scroll, grip.speed});

    // letGoOfButton() clears the grip's own reference, and the release it runs may destroy the
    // button, so a second Ref is kept and tested afterwards.
    const Ref<Button> button = grip.button;
    letGoOfButton(grip);
    if (!button || !button->onClick || !button->isAvailable() || touch.phase == Touch::Phase::Cancel) return;

    // Laid out afresh, as handlers may have changed the screen. It is a click only if the finger
    // is still over the same button.
    const Layout layout;
    const Placement* target = layout.hit(touch.position);
    if (target && target->node == &button->node()) button->onClick();
}

void Fingers::press(Grip& grip, Button& button) {
    if (button.pressed || !button.isAvailable()) return;
    Log::info("Pressed {}", button.actionName());
    button.pressed = true;
    grip.button = button;
    // Copied before onPress runs, so that the release is still owed if that handler destroys the
    // button.
    grip.release = button.onRelease;
    button.onPress();
}

// A press lasts for a tick at least, so that rules which poll what it set will see it.
void Fingers::letGoOfButton(Grip& grip) {
    if (grip.button) grip.button->pressed = false;
    grip.button = nullptr;
    Action release = std::exchange(grip.release, {});
    if (grip.isNew) {
        lateReleases.push_back(std::move(release));
    } else {
        release();
    }
}

// The finger keeps its hold, and steers again if it moves once the stick is back.
void Fingers::letGoOfStick(Grip& grip) {
    if (!std::exchange(grip.steers, false)) return;
    if (grip.stick) grip.stick->deflect({0, 0});
    Input::current().setStick({0, 0});
}

void Fingers::drag(Grip& grip, vec2 pixel) {
    const auto unitsSince = [&](vec2 earlier) {
        return (earlier - pixel)[grip.scroll->axis] / Layout::pixelsPerUnit();
    };
    if (!grip.drags && std::abs(unitsSince(grip.start)) < kDragThreshold) return;

    // The first drag counts from where the finger came down, so the distance spent on the
    // threshold is not lost; later ones count from the last position.
    const float distance = unitsSince(std::exchange(grip.drags, true) ? grip.last : grip.start);
    grip.scroll->scrollBy(distance);
    grip.draggedThisTick += distance;
    // A drag takes the press away, so lifting the finger no longer clicks.
    letGoOfButton(grip);
}

void Fingers::letGoOfHiddenControls() {
    for (Grip& grip : grips) {
        // Also reached by grips without a button: their release is an empty action, which does
        // nothing when run.
        if (!grip.button || !grip.button->isAvailable()) letGoOfButton(grip);
        if (!grip.stick || !grip.stick->isRunning()) letGoOfStick(grip);
        if (grip.slider && !grip.slider->isRunning()) grip.slider = nullptr;
    }
}

void Fingers::coast() {
    // Let go at 10 units a tick, a view coasts for 64 ticks before it falls below the resting
    // speed.
    std::erase_if(coasting, [](const Coast& c) { return !c.scroll || std::abs(c.speed) < kRestingSpeed; });
    for (Coast& coast : coasting) {
        coast.scroll->scrollBy(coast.speed);
        coast.speed *= kSpeedKept;
    }
}

} // namespace drovana
