#pragma once

#include <array>
#include <deque>

#include "match/InGameState.h"

namespace drovana {

// What happened in one or more matches. Pairs have the user's team first.
struct MatchRecord {
    using Pair = std::array<int, 2>;

    Pair points{};
    Pair twos{};
    Pair threes{};
    Pair dunks{};
    Pair misses{};
    Pair steals{};
    Pair passes{};
    int blocks = 0;
    int sideThrowIns = 0;
    int baselineThrowIns = 0; // other than kick-offs

    // These should stay low.
    int mostHandsInASecond = 0; // changes of holder
    float longestLull = 0;      // seconds of play in which the ball went nowhere, unless by the user's choice
    int ticksWithoutOneBall = 0; // with none or several showing

    void add(const MatchRecord& other);
};

// Watches the running match and keeps its record. It changes nothing.
class MatchScout : public Component {
public:
    // Adds one to the arena, which must be loaded.
    static MatchScout& attend();

    MatchRecord record;

private:
    void onLateFrame() override;

    void watchScore();
    void watchThrowIns();
    void watchPossession();
    void noteCatch(const Player& catcher);
    void watchBall();

    Ref<InGameState> match;
    InGameState::GameState lastState = InGameState::GameState::ENTRANCE;
    Ref<Player> holder;
    Ref<Player> shooter;                    // of a shot that is still in the air or loose
    std::deque<std::int64_t> recentCatches; // ticks
    vec3 lullPlace{0};
    float lull = 0; // seconds
};

} // namespace drovana
