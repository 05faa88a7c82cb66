#pragma once

#include "match/Ballplayer.h"

namespace drovana {

// The shooter, who takes each shot from one of three spots.
class Player_Shooting : public Ballplayer {
public:
    enum class PositionState { ONE, TWO, THREE };

    PositionState positionState = PositionState::ONE;
    Ref<Node> position_1;
    Ref<Node> position_2;
    Ref<Node> position_3;
    Ref<Node> nodeBall; // where the real ball waits while he handles it

    // Moves to a spot at random; the first comes up as often as the other two together.
    void setLocation();

    // The shot clip's release.
    static void _EventThrow();

    bool isPlayingIdleWithBallAnimation() const {
        return shows(AnimationState::IDLE_BALL) || shows(AnimationState::IDLE_BALL2);
    }

private:
    void onStart() override;
    void onFrame() override;

    bool isHandlingBall() const;
};

} // namespace drovana
