#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Action.h"

namespace drovana {

// Makes its widget answer a finger.
class Button : public Component {
public:
    Action onClick;   // the finger that pressed it was lifted within it
    Action onPress;   // a finger came down on it
    Action onRelease; // that finger was lifted anywhere, or the button was hidden or destroyed under it

    // Otherwise it is dimmed and swallows touches.
    bool interactable = true;

    // Off for a button that is a whole area of the screen.
    bool movesWhenPressed = true;

    // Shown and interactable, on a screen that is not about to close. A screen that has just opened takes no
    // touch until its components have started, so no handler runs before the references it needs are set.
    bool isAvailable() const;

    bool isPressed() const { return pressed; }
    const std::string& actionName() const { return (onClick ? onClick : onPress ? onPress : onRelease).name; }

private:
    friend class Fingers;

    bool pressed = false;
};

} // namespace drovana
