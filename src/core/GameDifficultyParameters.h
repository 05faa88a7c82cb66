#pragma once

namespace drovana {

// Fixed tuning of the opponents.
struct GameDifficultyParameters {
    // They wait a while before they steal the ball.
    static constexpr bool oppenentPlayerWaitingToStoleBall = true;
};

} // namespace drovana
