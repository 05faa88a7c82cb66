/*
 * Stages situations on an otherwise empty court by writing positions, velocities and the clock
 * straight into the match. startMatch has to run first, since it fills the references to match and
 * ball that the other helpers use. After that, players are brought on, the ball is placed, and the
 * waits let the game react by its own rules.
 */
#include "support/MatchTest.h"

#include "core/SceneNames.h"
#include "engine/physics/Body.h"
#include "match/hud/ScorerTimeHUD.h"
#include "platform/Preferences.h"

namespace drovana {

void MatchTest::startMatch(GameMode mode, int level) {
    Preferences::setInt("ADS_KEY", 0);
    Preferences::setInt("RATE_KEY", 0);
    enterMatch(driver, {.mode = mode, .level = level, .playsEntrance = false});
    clearCourt();
}

void MatchTest::restartMatch() {
    driver.enterScene(scenes::kArena);
    clearCourt();
}

// Loading the arena creates new components, so both references are looked up again after each
// load, before anything uses them.
void MatchTest::clearCourt() {
    match = findComponent<InGameState>();
    ball = match->sphere;
    match->DisableAllPlayer();
}

Player& MatchTest::bringOn(Player& player, vec3 place) {
    player.node().setActive(true);
    player.node().setPosition(place);
    player.resetPosition = player.currentPosition = place;
    player.temporallyUnselectable = false;
    player.timeToBeSelectable = -1;
    return player;
}

void MatchTest::bringEveryoneOn() const {
    for (const Roster* team : {&match->players, &match->opponents}) {
        for (Player& player : *team) player.node().setActive(true);
    }
}

testing::AssertionResult MatchTest::giveBallTo(Player& player) {
    // The point is relative to the player, so it turns with him. For an unturned one at (2, 0, 3)
    // it is (2, 1, 3.4), just in front of his chest, and the ball starts there at rest.
    throwBall(player.node().toWorld({0, 1, 0.4F}), vec3(0));
    return eventually(
        [&] {
            // Holding the ball is enough for the computer's player. The user's must also have
            // become the one the input steers.
            return player.holdsBall() && (!player.isOnUserTeam() || (ball->inputPlayer == player &&
                                                                     player.state == State::CONTROLLING));
        },
        2);
}

testing::AssertionResult MatchTest::giveBallFacingBasket(Player& player, float distance) {
    // The spot is found on the floor, from the ring back towards the court's origin. With the ring
    // at (0, 3, 12) and a distance of 4, he stands at (0, 0, 8).
    const vec3 ring = player.dunkTransformation->position();
    bringOn(player, withY(ring, 0) - directionOf(withY(ring, 0)) * distance).face(ring);
    return giveBallTo(player);
}

void MatchTest::throwBall(vec3 from, vec3 velocity) const {
    // The owner is let go first, so that the ball is free when it is placed and pushed.
    ball->owner = nullptr;
    ball->node().setPosition(from);
    ball->rb->setSimulated(true);
    ball->rb->setVelocity(velocity);
}

void MatchTest::dropIntoBasketOf(const Player& player) const {
    throwBall(player.dunkTransformation->position() + 0.3F * kUp, -2.0F * kUp);
}

void MatchTest::runOutClock(int round) {
    constexpr float kUnitsPerMinute = 120;
    // Match time runs on through the rounds, so the round counts from 1. If a round had 12
    // minutes, the end of the second would be 2 x 12 x 120 = 2880.
    match->scorerTime->timeMatch =
        static_cast<float>(round * InGameState::kMinutesPerRound) * kUnitsPerMinute;
    driver.step(2);
}

testing::AssertionResult MatchTest::reachesState(GameState state, float realSeconds) {
    // The state is read after the wait, so a failure tells where the match got stuck.
    return eventually([&] { return match->state == state; }, realSeconds)
           << " in match state " << static_cast<int>(match->state);
}

} // namespace drovana
