#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class InGameState;
class Player;

// Keeps the players' bodies apart, as people keep apart, whatever their colliders are doing: a shooter's and
// a passer's shrink as the ball leaves, and all of them are off for a moment after a basket. It moves bodies
// only, so a touch of the ball is a catch exactly as before.
//
// The computer's carrier keeps his body between the ball and the man who presses him, so that man is held at
// arm's length until the carrier shoots. The user's carrier has the stick to keep the ball from a chaser.
class BodySpacing : public Component {
public:
    explicit BodySpacing(InGameState& match) : match(match) {}

    static constexpr float kApart = 0.6F; // between two players' centres, on the floor
    // Just beyond the ball that he holds in front of him: a man pressing him reaches it only by stepping in
    // front of it quickly.
    static constexpr float kShielded = 1.02F;

private:
    void onLateFrame() override;

    void separate(Player& one, Player& other) const;
    static float distanceToKeep(const Player& one, const Player& other);

    Ref<InGameState> match;
};

} // namespace drovana
