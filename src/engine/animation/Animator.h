#pragma once

#include <string_view>

#include "engine/animation/Rig.h"

namespace drovana {

// Chooses a figure's clips by named parameters, once a tick.
//
// It rests in the first state whose conditions hold, or where it was when none do. A state with a trigger
// is an action: it plays to its end, with its events and the exit hook, whatever the other parameters do
// meanwhile. Only another action replaces it, and then its remaining events and the exit hook do not run.
class Animator : public Rig {
public:
    struct Condition {
        std::string parameter;
        float value = 1; // a bool is 0 or 1
    };

    struct State {
        ClipPtr clip;
        std::vector<Condition> conditions;
        std::string trigger;
        float fadeIn = 0.15F; // seconds
    };

    // It starts in the first state, which is not an action.
    Animator(SkeletonPtr skeleton, std::vector<State> states);

    // A parameter is false or 0 until it is set.
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
    bool getBool(std::string_view parameter) const { return getFloat(parameter) != 0; }
    void setFloat(std::string_view parameter, float value);
    float getFloat(std::string_view parameter) const;

    // Starts the action whose conditions hold at this tick's animation step, if there is one.
    void trigger(std::string_view name) { pendingTrigger = name; }

    // The exit hook: called when an action has played to its end.
    std::function<void()> onStateExit;

private:
    void onAnimate() override;

    void startTriggeredAction();
    void finishAction();
    void followParameters();
    const State* findState(std::string_view trigger) const;

    std::vector<State> states;
    std::vector<Condition> parameters;
    std::string pendingTrigger;
    const State* restingState;
    bool parametersChanged = false;
    bool acting = false;
};

} // namespace drovana
