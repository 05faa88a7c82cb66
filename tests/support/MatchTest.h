#pragma once

#include "drive/MatchSetUp.h"
#include "match/InGameState.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "support/GameTest.h"

namespace drovana {

// A match in play, with no ads or prompts and with nobody on court but those whom a test brings on.
class MatchTest : public GameTest {
protected:
    using GameMode = GameModeManager::GameMode;
    using GameState = InGameState::GameState;
    using State = Player::Player_State;

    void startMatch(GameMode mode = GameMode::STORY, int level = 7);

    // Loads the arena again, with the same set-up.
    void restartMatch();

    Player& user(int index = 0) const { return *match->players[index]; }
    Player& computer(int index = 3) const { return *match->opponents[index]; }

    // He stands at a spot that becomes his home, ready to catch.
    static Player& bringOn(Player& player, vec3 place);
    void bringEveryoneOn() const;

    // Drops the ball into his hands, and waits until the stick steers him if he is the user's.
    testing::AssertionResult giveBallTo(Player& player);

    // The same, with him this far in front of the basket that he attacks and facing it.
    testing::AssertionResult giveBallFacingBasket(Player& player, float distance);

    void throwBall(vec3 from, vec3 velocity) const;

    // Drops the ball into the basket that he attacks.
    void dropIntoBasketOf(const Player& player) const;

    // Winds the clock on to the end of a round, and so starts its break.
    void runOutClock(int round);

    testing::AssertionResult reachesState(GameState state, float realSeconds = 30);

    Ref<InGameState> match;
    Ref<Sphere> ball;

private:
    void clearCourt();
};

} // namespace drovana
