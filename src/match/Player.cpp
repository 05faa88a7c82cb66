// A player's frame and the states that need no decision. Control, tactics, throws and contacts have files
// of their own.

#include "match/Player.h"

#include "core/DataHandler.h"
#include "core/SoundManager.h"
#include "core/TeamManagementScript.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/Camera_Game.h"
#include "match/DribbleBall.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"

namespace drovana {
namespace {

using State = Player::Player_State;
using Animation = Player::AnimationState;

// Units a second.
constexpr float kJog = 4.5F;
constexpr float kApproach = 4;
constexpr float kRunToPass = 8;
constexpr float kBackStep = 4;
constexpr float kPickUp = 5;

// How near is near enough.
constexpr float kSupportDistance = 5;
constexpr float kReceiveDistance = 2;
constexpr float kNearHome = 2;
constexpr float kAtHome = 0.5F;
// Compared with a squared length, so the real distance is about 2.24 units.
constexpr float kGuardDistanceSquared = 5;

constexpr float kLowest = -3.01F;
constexpr float kBallHeight = 1;
constexpr float kBallReach = 0.5F;
constexpr float kPassPatience = 2; // seconds

// In these animations carryBall fixes the ball to nodeAnimationBall. In the others the ball stays
// under physics.
bool pinsBall(Animation animation) {
    switch (animation) {
        case Animation::IDLE:
        case Animation::IDLE_BALL2:
        case Animation::WALK_BALL:
        case Animation::SHOOT:
        case Animation::PASS:
        case Animation::PASS_SIDE:
        case Animation::DUNK:
        case Animation::JUMP_BALL: return true;
        default: return false;
    }
}

} // namespace

// Call it once a frame, since each call adds that frame's time. When the period is over, the next
// length is drawn from the given range and the count restarts at zero.
bool Player::Period::hasPassed(float nextShortest, float nextLongest) {
    elapsed += Time::delta();
    if (elapsed <= length) return false;
    elapsed = 0;
    length = Random::real(nextShortest, nextLongest);
    return true;
}

void Player::onCreate() {
    // Anyone without the user team's tag counts as an opponent.
    Kind = node().hasTag(tags::kUserTeam) ? PlayerKind::PLAYER : PlayerKind::ENEMY;
    animator = node().get<Animator>();
    cameraScript = findWithTag<Camera_Game>(tags::kMainCamera);
}

void Player::onStart() {
    if (!modes::isPractice()) HudManager::instance->blockButton->setActive(true);
    after(0.01F, &Player::resetCapsuleColliders);
    players = Roster::tagged(tags::kUserTeam);
    oponents = Roster::tagged(tags::kComputerTeam);
    // Both start at the place set in the scene, but changeEnds later mirrors only resetPosition.
    resetPosition = initialTransform = node().position();
    forwardReset = node().forward();
    placeBallNode();
}

// The ball is placed before the state runs, so a state such as followShot can still pin it
// elsewhere in the same frame.
void Player::onFrame() {
    if (node().position().y < kLowest) node().setPosition(withY(node().position(), kLowest));
    if (state == State::STOLE_BALL && isMatchPlaying()) resetCapsuleColliders();
    // A dunk is broken off when the other team has the ball. A loose ball lets it run on.
    if (shows(Animation::DUNK) && sphere->owner && sphere->owner->Kind != Kind)
        changeAnimState(Animation::IDLE);
    if (holdsBall()) carryBall();

    runState();

    timeToBeSelectable -= Time::delta();
    // The flag is worked out afresh each frame, so setting it alone would not last. Use
    // makeUnselectable, which also sets the time.
    temporallyUnselectable = timeToBeSelectable >= 0;
}

// The states pick their animation without regard to the ball, so the match with possession comes
// after them.
void Player::onLateFrame() {
    matchAnimationToPossession();
    if (holdsBall()) sphere->goalDistanceFromPlayer = ballDistanceToBasket();
    if (isMatchPlaying() && !temporallyUnselectable) supportAttack();
}

// Runs one step of the present state each frame. CONTROLLING moves only the user's team and
// OPONENT_ATTACK only the computer's; a player of the other side stands idle in them.
void Player::runState() {
    switch (state) {
        case State::RESTING: rest(); break;
        case State::MOVE_AUTOMATIC: roam(); break;
        case State::MOVE_PLAYER:
            approachBall(kApproach, distanceTo(ballPosition()) <= kSupportDistance);
            break;
        // Being near is not enough here: the teammate in playerToMove must also have the ball.
        case State::MOVE_PLAYER_TO_BALL:
            approachBall(kRunToPass,
                         distanceTo(ballPosition()) <= kReceiveDistance && playerToMove == sphere->owner);
            break;
        case State::BACK_TO_INITIAL: returnHome(); break;
        case State::GO_ORIGIN: goToOrigin(); break;
        case State::CONTROLLING:
            if (isOnUserTeam()) Case_Controlling();
            break;
        case State::PASSING: followPass(); break;
        case State::SHOOTING: followShot(); break;
        case State::ONE_STEP_BACK: advance(-kBackStep); break;
        case State::STOLE_BALL: chaseBall(); break;
        case State::OPONENT_ATTACK:
            if (!isOnUserTeam()) Case_Oponent_Attack();
            break;
        case State::PICK_BALL: advance(kPickUp); break;
        case State::THROW_IN: holdThrowIn(); break;
        case State::WAIT_FOR_PASS: waitForPass(); break;
        case State::WAITING_TO_STOLE_BALL: shadowCarrier(); break;
        case State::PREPARE_TO_KICK_OFF:
        case State::THROW_INIT: break;
    }
}

bool Player::holdsBall() const {
    return sphere->owner.get() == this;
}

bool Player::isMatchPlaying() const {
    return inGame->state == InGameState::GameState::PLAYING;
}

vec3 Player::ballPosition() const {
    return sphere->node().position();
}

// Measured to the basket he attacks, which exchangeCourts changes between rounds.
float Player::ballDistanceToBasket() const {
    return glm::distance(dunkTransformation->position(), ballPosition());
}

void Player::makeUnselectable(float seconds) {
    temporallyUnselectable = true;
    timeToBeSelectable = seconds;
}

// Mirrors his home across the middle of the court: z = 6 becomes -6, while x stays. A second call
// restores it.
void Player::changeEnds() {
    resetPosition.z = -resetPosition.z;
    forwardReset.z = -forwardReset.z;
}

// Leaves almost nothing to collide with while he throws in. It lasts until resetCapsuleColliders
// is called.
void Player::shrinkCapsule() {
    capsuleCollider->shape = CapsuleShape{.radius = 0.003F, .height = 0};
}

void Player::resetCapsuleColliders() {
    capsuleCollider->shape = CapsuleShape{.radius = kCapsuleRadius, .height = kCapsuleHeight};
}

void Player::placeBallNode() {
    nodeAnimationBall->setPosition(node().position() + kBallHeight * kUp + kBallReach * node().forward());
}

void Player::carryBall() {
    if (pinsBall(state_Animation)) return sphere->pinAt(nodeAnimationBall->position());
    placeBallNode();
    sphere->rb->setSimulated(true);
}

// Turns by a ninth of the remaining angle at each call, so the turn slows as it closes in: 90
// degrees off gives 10, then 80 gives about 8.9. The target's sideways place in his own space
// picks the direction.
void Player::TurnControlPlayer(vec3 target) {
    constexpr float kStraightAhead = 0.01F;
    const float step = angleBetween(node().forward(), target - node().position()) / 9;
    const float sideways = node().toLocal(target).x;
    if (sideways != kStraightAhead) node().turn(sideways > kStraightAhead ? step : -step);
}

// Moves along his facing, so turn him first. A negative pace takes him backwards without turning.
void Player::advance(float pace) {
    node().move(node().forward() * pace * Time::delta());
}

// Unlike advance alone, this scales the pace with the player's own Speed.
void Player::walk(float pace) {
    changeAnimState(Animation::WALK);
    advance(pace * Speed);
}

void Player::standFacingBall() {
    face(ballPosition());
    changeAnimState(Animation::IDLE);
}

void Player::rest() {
    standFacingBall();
    // Each rest lasts a random one to four seconds before he calls again, so the players do not
    // all call together.
    if (resting.hasPassed(1, 4)) callTeammateToBall();
}

void Player::roam() {
    if (distanceTo(currentPosition) <= maxDistanceFromPosition) return standFacingBall();
    TurnControlPlayer(currentPosition);
    walk(kJog);
}

void Player::approachBall(float pace, bool hasArrived) {
    face(ballPosition());
    if (!hasArrived) return walk(pace);
    state = State::RESTING;
    // awaitComputerThrow passes once this time is below zero, so the receiver's arrival ends the
    // wait.
    if (!isOnUserTeam() && modes::isQuickMatch()) inGame->timeToSaqueOponent = -0.01F;
}

void Player::returnHome() {
    if (distanceTo(resetPosition) > kNearHome) {
        node().lookAt(resetPosition);
        return walk(kJog);
    }
    state = State::RESTING;
    standFacingBall();
}

// Comes closer than returnHome does, within half a unit instead of two. Arrival is measured before
// the step, so he takes one more step in the frame that ends the state.
void Player::goToOrigin() {
    const bool hasArrived = distanceTo(resetPosition) < kAtHome;
    TurnControlPlayer(resetPosition);
    walk(kJog);
    if (hasArrived) state = State::RESTING;
}

// The clip's last event ends the state, but a clip that another has replaced never gets that far.
void Player::followPass() {
    if (bestCandidatePlayer) node().lookAt(bestCandidatePlayer->node().position());
    if (!shows(Animation::PASS) && !shows(Animation::PASS_SIDE)) _EventEndPass();
}

void Player::followShot() {
    // The shot is over when neither its clip nor the jump is showing. Only then is the camera told
    // and the player set free to roam.
    if (!isPlayingShootBallAnimation() && !shows(Animation::JUMP_BALL)) {
        cameraScript->isShooting = true;
        sphere->shootButtonEnded = false;
        state = State::MOVE_AUTOMATIC;
        SoundManager::instance->playEffect(SoundManager::instance->Throww);
    }
    if (holdsBall()) sphere->pinAt(nodeAnimationBall->position());
}

void Player::chaseBall() {
    TurnControlPlayer(ballPosition());
    // A carrier is chased at a pace set by the quickness value and the handicap, a loose ball at a
    // plain jog.
    advance(sphere->owner ? TeamManagementScript::ENEMY_QUICKNESS_VALUE * (Speed - kComputerHandicap)
                          : kJog * Speed);
    changeAnimState(Animation::WALK);
}

// The computer's thrower keeps facing his receiver, who may still be running. The user's thrower
// is left to face where aimThrowIn points him.
void Player::holdThrowIn() {
    if (!isOnUserTeam() && inGame->candidateToMove) {
        node().lookAt(inGame->candidateToMove->node().position());
    } else {
        changeAnimState(Animation::IDLE_HAND_BALL);
    }
}

void Player::waitForPass() {
    standFacingBall();
    timeToWaitPass += Time::delta();
    if (timeToWaitPass <= kPassPatience) return;
    // Cleared on giving up, so that the next wait gets its full two seconds.
    timeToWaitPass = 0;
    state = State::RESTING;
}

void Player::shadowCarrier() {
    if (!sphere->owner) return TurnControlPlayer(ballPosition());
    const vec3 gap = sphere->owner->node().position() - node().position();
    // Too close to the carrier, he backs off; farther away he takes up his guard. With a loose
    // ball he only turns towards it.
    if (glm::dot(gap, gap) <= kGuardDistanceSquared) {
        advance(-kBackStep);
    } else {
        changeAnimState(Animation::GUARD);
    }
}

// Swaps the walk for its version with or without the ball, so that the states can simply ask for
// WALK. Someone who loses the ball while standing drops back to IDLE.
void Player::matchAnimationToPossession() {
    if (holdsBall()) {
        if (shows(Animation::WALK)) changeAnimState(Animation::WALK_BALL);
        if (shows(Animation::WALK_BALL)) fake->fake = DribbleBall::FakeState::DIBBLING;
    } else if (shows(Animation::WALK_BALL)) {
        changeAnimState(Animation::WALK);
    } else if (shows(Animation::IDLE_BALL)) {
        changeAnimState(Animation::IDLE);
    }
}

void Player::specialblockEffects() {
    instantiateAt(DataHandler::instance->ExplosionBolt, node().position());
}

// Takes back the flag that followShot raises at the end of a shot.
void Player::resetCameraPosition() {
    cameraScript->isShooting = false;
}

void Player::timeReset() {
    Time::setScale(1);
}

} // namespace drovana
