#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Action.h"
#include "engine/ui/Placement.h"

namespace drovana {

class Button;
class ScrollView;
class Slider;
class Stick;

// Follows each finger from the control that it came down on until it is lifted.
class Fingers {
public:
    // Acts on this tick's touches.
    void tick();

private:
    struct Grip {
        int finger = 0;
        vec2 start{0}; // pixels
        vec2 last{0};  // pixels
        Rect rect;     // of the control, with its way to pixels, when the finger came down
        Affine toPixels;
        bool isNew = true; // it came down in this tick

        Ref<Button> button;
        Action release; // owed even if the button is gone
        Ref<Slider> slider;
        Ref<Stick> stick;
        bool steers = false;

        Ref<ScrollView> scroll;
        bool drags = false;
        float draggedThisTick = 0; // units
        float speed = 0;           // units a tick
    };

    struct Coast {
        Ref<ScrollView> scroll;
        float speed; // units a tick
    };

    void down(const Touch& touch);
    void move(Grip& grip, vec2 pixel);
    void up(Grip grip, const Touch& touch);

    void press(Grip& grip, Button& button);
    void letGoOfButton(Grip& grip);
    static void letGoOfStick(Grip& grip);
    void drag(Grip& grip, vec2 pixel);
    void letGoOfHiddenControls();
    void coast();

    std::vector<Grip> grips;
    std::vector<Coast> coasting;
    std::vector<Action> lateReleases;
};

} // namespace drovana
