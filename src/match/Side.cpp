/*
 * Turns a crossing of the boundary into a throw-in at the ball's position. The trigger weighs the
 * match state and who crossed it, and can also send back a player without the ball; a solid
 * contact asks only whether it was the ball.
 */
#include "match/Side.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/Tags.h"

namespace drovana {

void Side::onStart() {
    sphere = findComponent<Sphere>();
}

void Side::onTriggerEnter(Collider& other) {
    if (modes::isTraining() && modes::isOnChallengeLadder()) return;

    InGameState& match = *sphere->inGame;
    const bool isPlaying = match.state == InGameState::GameState::PLAYING;
    const bool isThrowingIn = match.state == InGameState::GameState::THROW_IN_DOING;
    const bool isBall = other.node().hasTag(tags::kBall);
    auto* player = other.node().get<Player>();

    if (player && isPlaying && !player->holdsBall()) {
        player->makeUnselectable(Player::kOutOfPlayTime);
        player->state = Player::Player_State::GO_ORIGIN;
    }
    if ((isThrowingIn && (player || isBall)) || (isPlaying && isBall)) {
        // Possession ends before the throw-in is called. The place is the ball's own, even when a
        // player set this off.
        sphere->owner = nullptr;
        match.callThrowIn(sphere->node().position(), baseLine);
    }
}

void Side::onContactStart(Collider& other) {
    if (other.node().hasTag(tags::kBall)) sphere->inGame->callThrowIn(sphere->node().position(), baseLine);
}

} // namespace drovana
