// What the stick and the buttons make the user's player do.

#include "core/TeamManagementScript.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"

namespace drovana {
namespace {

using State = Player::Player_State;
using Animation = Player::AnimationState;

constexpr float kPassRecovery = 1;  // seconds unselectable
constexpr float kFacingBasket = 45; // degrees

// From the ball to the dunk point.
constexpr float kNearestDunk = 1.8F;
constexpr float kFarthestDunk = 3;
constexpr float kLongestDunkRun = 12;
constexpr float kNearestComputerDunk = 2.7F;

} // namespace

// Steers first, then looks at the buttons. A press only starts a clip here; the ball stays in his
// hands until the clip's event releases it.
void Player::Case_Controlling() {
    if (sphere->inputPlayer.get() != this) {
        // The stick has gone to another player, so this one returns to the automatic states,
        // except during the entrance.
        if (inGame->state != InGameState::GameState::ENTRANCE) state = State::MOVE_AUTOMATIC;
        return;
    }
    steer();
    if (sphere->bPassButton && holdsBall()) startPass();

    if (sphere->bShootButton && sphere->shootButtonEnded && holdsBall() && !sphere->dunkButtonEnded) {
        startShot();
    } else if (sphere->dunkButtonEnded && sphere->isHeldByUser()) {
        face(dunkTransformation->position());
        playDunkBallAnimation();
    } else {
        sphere->endDunkRun();
    }
}

void Player::steer() {
    const bool isMoving = !sphere->isStickIdle();
    if (isMoving && !holdsBall()) changeAnimState(Animation::WALK);
    // In a dunk run the stick is ignored, because playDunkBallAnimation() turns and moves him
    // instead.
    if (sphere->dunkButtonEnded) return;

    if (isMoving) {
        if (holdsBall()) changeAnimState(Animation::WALK_BALL);
        const Node& camera = inGame->node();
        // The stick is read relative to the camera, so pushing it up sends him away from the
        // viewer. face() keeps his own height, so a tilted camera does not tilt him.
        face(node().position() + camera.right() * sphere->fHorizontal + camera.forward() * sphere->fVertical);
        runForward();
    } else if (holdsBall()) {
        playIdleWithBallAnimation();
    } else {
        changeAnimState(Animation::IDLE);
    }
}

void Player::runForward() {
    const float pace = TeamManagementScript::PLAYER_QUICKNESS_VALUE + playerSpeedFactor;
    // With a pace of 5, a `Speed` of 1 and a frame of 0.02 seconds, the step is 0.1 units.
    actualVelocityPlayer = node().forward() * pace * Time::delta() * Speed;
    node().move(actualVelocityPlayer);
}

void Player::playIdleWithBallAnimation() {
    // Called on every frame that he stands with the ball; without this the clip would be drawn
    // again each time.
    if (shows(Animation::IDLE_BALL) || shows(Animation::IDLE_BALL2)) return;
    changeAnimState(Random::integer(0, 2) == 1 ? Animation::IDLE_BALL : Animation::IDLE_BALL2);
}

void Player::startPass() {
    state = State::PASSING;
    changeAnimState(Animation::PASS);
    makeUnselectable(kPassRecovery);
    sphere->bPassButton = false;
}

void Player::startShot() {
    const vec3 basket = dunkTransformation->position();
    // The height of the basket is dropped, so the angle is purely level: 30 degrees to either side
    // counts as facing it, 60 does not.
    const bool facesBasket =
        angleBetween(node().forward(), withY(basket - node().position(), 0)) < kFacingBasket;
    if (!facesBasket) face(basket);
    // `facesBasket` dates from before the turn, so a player who had to be turned takes the
    // ordinary shot even inside the area.
    if (facesBasket && inArea) {
        changeAnimState(Animation::JUMP_BALL);
    } else {
        playShootBallAnimation();
    }
    commitToShot();
    sphere->bShootButton = false;
}

// The pause in selectability keeps him from catching his own shot as it leaves him.
void Player::commitToShot() {
    state = State::SHOOTING;
    makeUnselectable(kShotRecovery);
}

void Player::playShootBallAnimation() {
    if (isPlayingShootBallAnimation()) return;
    // Settles whether the shot is a dunk, which Ring later reads for points and captions. With
    // `isEnemyDunk` set, a ball 3 units from the dunk point gives a dunk, one at 2.5 a plain shot.
    sphere->isdunkShoot =
        isEnemyDunk && ballDistanceToBasket() >= kNearestComputerDunk && !modes::isOldChallenge();
    if (sphere->isdunkShoot) {
        if (sphere->owner) sphere->owner->changeAnimState(Animation::DUNK);
    } else {
        changeAnimState(Animation::SHOOT);
        inGame->canEnemyBlock = true;
    }
}

void Player::playDunkBallAnimation() {
    if (isPlayingShootBallAnimation() || !sphere->isHeldByUser() || !sphere->isdunkShoot) return;

    const float distance = ballDistanceToBasket();
    face(dunkTransformation->position());
    // At 8 units he runs one step and returns, to be called again next frame. At 2.5 he dunks; at
    // 1 or at 15 he shoots instead.
    if (distance > kFarthestDunk && distance <= kLongestDunkRun) {
        runForward();
        changeAnimState(Animation::WALK_BALL);
        return;
    }
    const bool canDunk = distance >= kNearestDunk && distance <= kFarthestDunk;
    sphere->owner->changeAnimState(canDunk ? Animation::DUNK : Animation::SHOOT);
    sphere->isdunkShoot = canDunk;
    sphere->bShootButton = false;
    sphere->endDunkRun();
    commitToShot();
}

} // namespace drovana
