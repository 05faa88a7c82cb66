#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Animator;
class DribbleBall;

// Anyone who handles a ball on court: turns his animation state into the parameters of his node's animator
// and the state of his dribble ball.
class Ballplayer : public Component {
public:
    enum class AnimationState {
        IDLE,
        IDLE_HAND_BALL,
        IDLE_BALL,
        IDLE_BALL2,
        GUARD,
        WALK,
        WALK_BALL,
        WALK_SLOW,
        SHOOT,
        PASS,
        PASS_SIDE,
        DUNK,
        JUMP,
        JUMP_BALL,
        BLOCK,
    };

    // The animator's parameters.
    static constexpr const char* kIdle = "IDLE";
    static constexpr const char* kMove = "MOVE";
    static constexpr const char* kAction = "ACTION";
    static constexpr const char* kIdleBlend = "idle_blend";
    static constexpr const char* kMoveBlend = "move_blend";
    static constexpr const char* kActionBlend = "action_blend";

    Ref<Animator> animator;
    Ref<DribbleBall> fake;
    AnimationState state_Animation = AnimationState::IDLE; // written only by changeAnimState()

    void changeAnimState(AnimationState target);

    bool shows(AnimationState animation) const { return state_Animation == animation; }
    bool isPlayingShootBallAnimation() const {
        return shows(AnimationState::SHOOT) || shows(AnimationState::DUNK);
    }
};

} // namespace drovana
