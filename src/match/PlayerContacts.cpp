// A player catches the ball by touching it.

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "modes/training/ChallengeController.h"
#include "modes/training/TrainingPopUps.h"
#include "platform/Log.h"

namespace drovana {
namespace {

using State = Player::Player_State;

constexpr float kErrorLineTime = 2; // seconds

// `place` is in the player's own space.
bool isWithinReach(vec3 place) {
    // Only height and distance behind him are limited. A ball 4 up and 2 behind is within reach;
    // one 5 up is not, however close.
    return place.y > -2.5F && place.y < 4.5F && place.z > -5;
}

} // namespace

// A touch counts even while somebody else holds the ball, which is how it gets stolen;
// onContactStay takes only a loose one. An unselectable player ignores the ball here.
void Player::onContactStart(Collider& other) {
    if (other.node().name == names::kOutOfBounds) {
        if (isOnUserTeam()) stepOutOfBounds();
    } else if (other.node().hasTag(tags::kBall) && !temporallyUnselectable) {
        touchBall();
    }
}

// A loose ball that reached him while he could not catch would otherwise ride on his head for good.
void Player::onContactStay(Collider& other) {
    if (!sphere->owner && !temporallyUnselectable && other.node().hasTag(tags::kBall)) touchBall();
}

void Player::onContactEnd(Collider& other) {
    // During the pass clip the ball must keep the velocity that its release has just given it.
    if (other.node().hasTag(tags::kBall) && !shows(AnimationState::PASS)) sphere->rb->setVelocity(vec3(0));
}

void Player::stepOutOfBounds() {
    if (modes::isOnChallengeLadder()) {
        TrainingPopUps::tInstance->errors->text = "PLAYER OUT OF BOUND";
        TrainingPopUps::tInstance->instantReset();
    } else {
        if (TrainingPopUps::tInstance) TrainingPopUps::tInstance->errors->text = "player out of bound";
        inGame->resetMyPlayerPositions();
    }
    after(kErrorLineTime, &Player::resetTrainingErrors);
}

void Player::resetTrainingErrors() {
    if (TrainingPopUps::tInstance) TrainingPopUps::tInstance->errors->text.clear();
}

void Player::touchBall() {
    // The exchange hands back the previous toucher: after A and then B, `lastTouched` is B and
    // `lastPlayer` is A.
    if (isMatchPlaying()) sphere->lastPlayer = std::exchange(inGame->lastTouched, this);
    // Reach is judged from where the ball met him, so this must come before the ball is moved to
    // his hand.
    if (isWithinReach(node().toLocal(ballPosition()))) catchBall();
    sphere->rb->setVelocity(vec3(0));
    sphere->node().setPosition(nodeAnimationBall->position());
}

void Player::catchBall() {
    // The old owner must be told before `owner` is overwritten. A holder who touches his own ball
    // again is not robbed.
    if (sphere->owner && !holdsBall()) sphere->owner->loseBall();
    sphere->owner = this;
    sphere->goalDistanceFromPlayer = ballDistanceToBasket();
    // `playerHasBall` latches, so later catches do not report an owner again.
    if (modes::isOldChallenge() && isOnUserTeam() && !playerHasBall) {
        ChallengeController::instance->SetOwner(*this);
        Log::info("---Owner Assigned");
        ownerAssigned.raise();
        playerHasBall = true;
    }
    sphere->node().setRotation(kNoRotation);
    playerIsOwner = isOnUserTeam();
    state = isOnUserTeam() ? State::CONTROLLING : State::OPONENT_ATTACK;
}

// He is still within reach of the ball, and would take it straight back.
void Player::loseBall() {
    // Only ever lengthens the wait: 0.2 seconds left becomes 0.5, while 1.5 is kept.
    if (timeToBeSelectable < kOutOfPlayTime) makeUnselectable(kOutOfPlayTime);
    if (state == State::OPONENT_ATTACK) state = State::MOVE_AUTOMATIC;
}

} // namespace drovana
