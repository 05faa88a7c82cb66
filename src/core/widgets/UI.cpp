/*
 * Drives an Animator through one bool parameter per state and a float that selects the variant
 * within it.
 */
#include "core/widgets/UI.h"

#include "engine/animation/Animator.h"

namespace drovana {
namespace {

constexpr std::string_view kVariant = "Blend";
constexpr float kLastVariant = 3;
constexpr float kActionVariant = 5;

} // namespace

void UI::turnon(std::string_view name) {
    for (const char* state : {"walk", "idle", "jump", "action"}) anim->setBool(state, false);
    anim->setBool(name, true);
}

void UI::action_change() {
    anim->setFloat(kVariant, kActionVariant);
    turnon("action");
}

void UI::enterOrVary(std::string_view state) {
    if (anim->getBool(state)) {
        const float next = anim->getFloat(kVariant) + 1;
        // Steps 0, 1, 2, 3 and back to 0.
        anim->setFloat(kVariant, next > kLastVariant ? 0 : next);
    } else {
        // Without this, the 5 set by action_change would carry over into the new state.
        anim->setFloat(kVariant, 0);
        turnon(state);
    }
}

} // namespace drovana
