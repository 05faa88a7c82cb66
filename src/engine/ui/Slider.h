#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Action.h"

namespace drovana {

class Picture;
class Widget;

// A number within a range, shown from left to right.
class Slider : public Component {
public:
    explicit Slider(float min = 0, float max = 1) : lowest(min), highest(max), amount(min) {}

    float value() const { return amount; }
    float minValue() const { return lowest; }
    float maxValue() const { return highest; }

    // Clamps to the range.
    void setValue(float value);
    void setRange(float min, float max);

    Ref<Picture> filler; // fills up to the value
    Ref<Widget> handle;  // is anchored at the value

    bool interactable = false; // a finger can drag it
    Action onDrag;

private:
    float lowest;
    float highest;
    float amount;
};

} // namespace drovana
