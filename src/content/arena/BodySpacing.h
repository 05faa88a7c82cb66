#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class InGameState;
class Player;

// Keeps the players' bodies apart, as people keep apart, whatever their colliders are doing: a shooter's and
// a passer's shrink as the ball leaves, and all of them are off for a moment after a basket. It moves bodies
// only, so a touch of the ball is a catch exactly as before.
class BodySpacing : public Component {
public:
    explicit BodySpacing(InGameState& match) : match(match) {}

    static constexpr float kApart = 0.6F; // between two players' centres, on the floor

private:
    void onLateFrame() override;

    void separate(Player& one, Player& other) const;

    Ref<InGameState> match;
};

} // namespace drovana
