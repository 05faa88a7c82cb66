#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace drovana {

class Animator;

// The buttons of a panel for trying out a figure's animations.
class UI : public Component {
public:
    Ref<Animator> anim;

    // Makes this the only one of the four states that is on.
    void turnon(std::string_view name);

    // Each enters its state, or steps to the next variant when already in it.
    void idle_change() { enterOrVary("idle"); }
    void walk_change() { enterOrVary("walk"); }
    void jump_change() { enterOrVary("jump"); }

    void action_change();

private:
    void enterOrVary(std::string_view state);
};

} // namespace drovana
