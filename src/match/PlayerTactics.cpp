// The decisions of the computer's carrier and of everyone off the ball.

#include <algorithm>

#include "core/TeamManagementScript.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/time/Time.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"

namespace drovana {
namespace {

using State = Player::Player_State;
using Animation = Player::AnimationState;

constexpr float kPassRecovery = 2; // seconds unselectable

// From his feet to the dunk point.
constexpr float kNearestShot = 2;
constexpr float kFarthestShot = 5;

constexpr float kCallRange = 10;

} // namespace

// Turns gradually to the basket, then passes or runs on, and shoots once in range. With a
// quickness of 4 and a `Speed` of 1 he covers 4 * 0.6 = 2.4 units a second, or 4.2 with the dunk
// boost.
void Player::Case_Oponent_Attack() {
    const vec3 basket = dunkTransformation->position();
    TurnControlPlayer(basket);
    const float pace = TeamManagementScript::ENEMY_QUICKNESS_VALUE + enemySpeedFactor;
    actualVelocityPlayer = node().forward() * Time::delta() * pace * (Speed - kComputerHandicap);

    // NoOneInFront() is true when a teammate is ahead. With nobody there the countdown runs on
    // below zero, and the pass starts as soon as someone is.
    if (timeToPass < 0 && NoOneInFront(oponents)) {
        sphere->rb->setSimulated(true);
        timeToPass = Random::real(1, 5);
        state = State::PASSING;
        changeAnimState(Animation::PASS);
        makeUnselectable(kPassRecovery);
    } else {
        node().move(actualVelocityPlayer);
        changeAnimState(Animation::WALK_BALL);
    }
    timeToPass -= Time::delta();

    if (!isEnemyDunk) considerDunk();
    const float distance = distanceTo(basket);
    if (distance > kNearestShot && distance < kFarthestShot && node().toLocal(basket).z > 0) {
        sphere->rb->setSimulated(true);
        // considerDunk() reads this draw during the next attack.
        randomEnemyShoots = static_cast<float>(Random::integer(1, 4));
        playShootBallAnimation();
        // Cleared only after playShootBallAnimation(), which needs it to choose between dunk and
        // shot.
        isEnemyDunk = false;
        commitToShot();
    }
}

// Ahead means a positive z in his own space, at whatever distance or sideways offset.
bool Player::NoOneInFront(const Roster& team_players) const {
    for (const Player& other : team_players) {
        if (&other != this && node().toLocal(other.node().position()).z > 0) return true;
    }
    return false;
}

void Player::considerDunk() {
    // Only a draw of 1 passes: 1 * 4 is below 5, 2 * 4 is not. The quickness test is then repeated
    // on each call until it succeeds.
    if (randomEnemyShoots * 4 < 5) {
        const auto quicknessNeeded = static_cast<float>(Random::integer(1, 6));
        isEnemyDunk =
            TeamManagementScript::ENEMY_QUICKNESS_VALUE >= quicknessNeeded && inGame->totalEnemyDunks >= 1;
    }
    // Shared by the whole team, so a new carrier without a dunk in mind also drops the boost left
    // by the last one.
    enemySpeedFactor = isEnemyDunk ? kDunkRunBoost : 0;
}

// While his team has the ball he wants to be a little ahead of it; otherwise at home.
void Player::supportAttack() {
    const Player* last = inGame->lastTouched.get();
    // The last toucher counts too, so a pass in flight is still an attack.
    const bool attacks = (sphere->owner && sphere->owner->Kind == Kind) || (last && last->Kind == Kind);
    if (!attacks) {
        currentPosition = resetPosition;
        return;
    }
    if (!repositioning.hasPassed(1, 2) || !last) return;

    const float heading = last->node().forward().z;
    // The lead points up his attacking half whichever way the last toucher faces. Attacking
    // towards positive z, a heading of -0.3 becomes 0.5, and a draw of 4 puts him 2 units ahead.
    const float lead =
        forwardReset.z < 0 ? std::clamp(heading, -1.0F, -0.5F) : std::clamp(heading, 0.5F, 1.0F);
    currentPosition.z = last->node().position().z + lead * Random::real(1, 5);
}

void Player::callTeammateToBall() {
    if (!sphere->owner || !modes::isQuickMatch() || !isOnUserTeam()) return;
    const auto isOffTheBall = [](const Player& player) { return !player.holdsBall(); };
    // Null when no teammate off the ball is within range; then nobody is sent.
    if (Player* nearest = players.nearestTo(sphere->node(), kCallRange, isOffTheBall)) {
        nearest->state = State::MOVE_PLAYER;
    }
}

} // namespace drovana
