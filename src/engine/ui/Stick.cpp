/*
 * Turns a finger's offset into a deflection no longer than 1, for the knob and the input.
 */
#include "engine/ui/Stick.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace drovana {

void Stick::deflect(vec2 offset) {
    // With a travel of 64, 32 units give 0.5 and 96 give 1.
    const vec2 deflection = offset / std::max(travel, glm::length(offset));
    if (knob) knob->offset = deflection * travel;
    Input::current().setStick({deflection.x, -deflection.y});
}

} // namespace drovana
