#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace drovana {

class Driver;
class InGameState;
class Player;

// Plays matches as a person would: it watches the court, and touches only the stick and the buttons that
// show. It also skips the shows, closes ads and prompts, and continues from the round summaries.
class ScriptedPlayer {
public:
    struct Style {
        float attention = 1;       // the share of its time on defence in which it goes after the ball
        float carelessness = 0.1F; // the share of its attacks that run too wide
    };

    // One that is meant to win.
    static constexpr Style kKeen{.attention = 1, .carelessness = 0};

    // Its whims come from a sequence of its own, so that they never disturb the game's.
    ScriptedPlayer(Driver& driver, std::uint64_t seed) : ScriptedPlayer(driver, seed, Style{}) {}
    ScriptedPlayer(Driver& driver, std::uint64_t seed, Style style)
        : driver(driver), whims(seed), style(style) {}

    // Plays until the user has continued from the last summary. False when the time runs out first.
    bool playMatch(float realSeconds = 3600);

    // The condition is tested between its moves, which are a fraction of a second apart.
    bool playUntil(const std::function<bool()>& condition, float realSeconds = 3600);

    // Pushes the stick so that the controlled player runs at a point. False when the stick is out of reach.
    bool runTowards(vec3 point);

    // A sidestep round the nearest defender, when he is close and in the way; otherwise zero.
    static vec3 dodge(const InGameState& match, const Player& carrier, vec3 heading);

    // Closes the topmost ad, offer or prompt. False when there is none.
    bool dismissInterruption();

private:
    // What it means to do with this possession.
    struct Attack {
        enum class Finish { Shot, Dunk };

        Finish finish = Finish::Shot;
        float range = 0; // from the basket, at which it finishes
        float lane = 0;  // the x that it runs along
        int passes = 0;  // still to make
        int moves = 0;   // made so far
    };

    void move();
    void clearTheWay();
    void throwIn();
    void planAttack();
    void attack(const InGameState& match, const Player& carrier);
    void defend(const InGameState& match);
    bool chance(float share) { return whims.real(0, 1) < share; }

    Driver& driver;
    RandomSequence whims;
    Style style;
    Attack plan;
    bool isAttacking = false;
    bool isAttentive = true;
    int movesUntilNewMood = 0;
};

} // namespace drovana
