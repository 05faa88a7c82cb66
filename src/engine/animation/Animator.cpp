/*
 * Each animation step first takes up a pending trigger, then follows the parameters unless an
 * action is playing, and then advances the clip. Setters only record values, so their order
 * between two steps does not matter. State pointers refer into states, which must not change after
 * construction.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

namespace drovana {

// An empty list makes at(0) throw.
Animator::Animator(SkeletonPtr skeleton, std::vector<State> allStates)
    : Rig(std::move(skeleton)), states(std::move(allStates)), restingState(&states.at(0)) {
    fadeTo(restingState->clip, 0);
}

void Animator::setFloat(std::string_view parameter, float value) {
    parametersChanged = true;
    for (Condition& known : parameters) {
        if (known.parameter != parameter) continue;
        known.value = value;
        return;
    }
    parameters.push_back({std::string(parameter), value});
}

float Animator::getFloat(std::string_view parameter) const {
    for (const Condition& known : parameters) {
        if (known.parameter == parameter) return known.value;
    }
    return 0;
}

void Animator::onAnimate() {
    if (!pendingTrigger.empty()) startTriggeredAction();
    if (!acting) followParameters();
    advance(1);
    // The resting clip returns on the next step, as followParameters has already been passed over
    // in this one.
    if (acting && hasClipEnded()) finishAction();
}

void Animator::startTriggeredAction() {
    // Clears the trigger even when no action matches, so it does not wait for later conditions.
    const State* action = findState(std::exchange(pendingTrigger, {}));
    if (!action) return;
    acting = true;
    fadeTo(action->clip, action->fadeIn);
}

void Animator::finishAction() {
    acting = false;
    if (onStateExit) onStateExit();
}

void Animator::followParameters() {
    if (std::exchange(parametersChanged, false)) {
        if (const State* state = findState({})) restingState = state;
    }
    // Checked even without a parameter change, which is what fades back after an action.
    if (leadingClip() != restingState->clip.get()) fadeTo(restingState->clip, restingState->fadeIn);
}

const Animator::State* Animator::findState(std::string_view trigger) const {
    // The comparison is exact, and an unset parameter satisfies a condition of 0.
    const auto holds = [this](const Condition& c) { return getFloat(c.parameter) == c.value; };
    for (const State& state : states) {
        if (state.trigger == trigger &&
            std::all_of(state.conditions.begin(), state.conditions.end(), holds)) {
            return &state;
        }
    }
    return nullptr;
}

} // namespace drovana
