// Every restart of play, after a basket or after the ball has left the court, is a throw-in.

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/time/Time.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"

namespace drovana {
namespace {

using State = Player::Player_State;
using Animation = Player::AnimationState;

constexpr float kComputerWait = 3;    // seconds
constexpr float kResumeDelay = 0.75F; // seconds
constexpr float kReceiverRange = 200;
constexpr float kFirstAimTurn = 10;     // degrees at full stick
constexpr float kAimFramesPerUnit = 10; // at full stick
constexpr float kWidestBaselineAim = 5; // from the court's axis

bool isUser(const Ref<Player>& player) {
    return player && player->isOnUserTeam();
}

void sendHome(const Roster& team) {
    if (modes::isTraining()) return;
    for (Player& player : team) player.state = State::BACK_TO_INITIAL;
}

void putOnSpot(Player& thrower, vec3 spot) {
    thrower.node().setPosition(withY(spot, thrower.node().position().y));
}

} // namespace

void InGameState::callThrowIn(vec3 spot, bool fromBaseline) {
    if (decided) return;
    state = GameState::THROW_IN;
    positionSide = spot;
    baseLine = fromBaseline;
}

void InGameState::prepareKickOff() {
    const bool computerScored = scoredbyOponent && !modes::isTraining();
    if (decided || !(computerScored || scoredbyPlayer)) return;

    sphere->owner = nullptr; // someone may have picked it up during the celebration
    lastTouched = (computerScored ? opponents : players).first();
    const bool atPlayerBucket = playerBucket->hasTag(tags::kUserRing) == computerScored;
    callThrowIn((atPlayerBucket ? throwPlayer : throwOponent)->position(), true);
}

void InGameState::setUpThrowIn() {
    ++throwInsTaken;
    isResumptionDue = false;
    triggersParenet->setActive(false);
    forEveryPlayer([](Player& player) { player.state = State::RESTING; });
    turnOfallArmColliders();
    sphere->owner = nullptr;

    const bool computerThrows = takeThrowingSide();
    const Roster& team = computerThrows ? opponents : players;
    candidateToThrowIn = SearchPlayerNearBall(team);
    if (candidateToThrowIn) placeThrower(*candidateToThrowIn, computerThrows);

    showThrowInButtons();
    state = GameState::THROW_IN_CHASING;
    candidateToMove = SearchPlayerNearBallAndMove(team);
}

// True when the computer's team throws. At a kick-off the scorers count as the last to touch the ball.
bool InGameState::takeThrowingSide() {
    if (hasGoal) lastTouched = (scoredBy == tags::kComputerRing ? players : opponents).first();
    hasGoal = false;
    whoLastTouched = lastTouched;
    return isUser(whoLastTouched) && !modes::isPractice();
}

void InGameState::placeThrower(Player& thrower, bool computerThrows) {
    Node& body = thrower.node();
    putOnSpot(thrower, positionSide);
    if (computerThrows) {
        thrower.makeUnselectable(1);
        if (const Player* receiver = SearchPlayerNearBallAndMove(opponents))
            body.lookAt(receiver->node().position());
    } else {
        body.lookAt(node().forward()); // as a point, the camera's direction lies next to the centre spot
    }
    body.turn(sphere->fHorizontal * kFirstAimTurn);
    target_throw_in = body.position() + body.forward();

    thrower.state = State::THROW_IN;
    sphere->pinAt(thrower.nodeAnimationBall->position());
    thrower.changeAnimState(Animation::IDLE_HAND_BALL);
    thrower.shrinkCapsule();
}

void InGameState::aimThrowIn() {
    triggersParenet->setActive(false);
    turnOfallArmColliders();
    if (candidateToThrowIn) {
        Player& thrower = *candidateToThrowIn;
        putOnSpot(thrower, positionSide);
        thrower.node().lookAt(target_throw_in);
        thrower.state = State::THROW_IN;
        thrower.shrinkCapsule();
        sphere->pinAt(thrower.nodeAnimationBall->position());
        sphere->owner = thrower;
    }
    if (isUser(whoLastTouched)) {
        awaitComputerThrow();
    } else {
        awaitUserThrow();
    }
}

void InGameState::awaitComputerThrow() {
    // In a quick match the receiver's arrival ends the wait, for as long as one is on his way.
    const bool isReceiverComing = candidateToMove && candidateToMove->state == State::MOVE_PLAYER;
    if (!modes::isQuickMatch() || !isReceiverComing) timeToSaqueOponent -= Time::delta();
    sendHome(players);
    if (timeToSaqueOponent >= 0) return;
    timeToSaqueOponent = kComputerWait;
    startThrowInPass();
}

void InGameState::awaitUserThrow() {
    sendHome(opponents);
    if (baseLine) {
        target_throw_in.x = std::clamp(target_throw_in.x, -kWidestBaselineAim, kWidestBaselineAim);
        target_throw_in.x += sphere->fVertical / kAimFramesPerUnit;
    } else {
        target_throw_in.z -= sphere->fHorizontal / kAimFramesPerUnit;
    }
    showThrowInButtons();
    if (sphere->bPassButton) startThrowInPass();
}

void InGameState::showThrowInButtons() const {
    HudManager::instance->passButton->setActive(isUser(candidateToThrowIn));
    HudManager::instance->shootButton->setActive(false);
}

void InGameState::startThrowInPass() {
    if (candidateToThrowIn) candidateToThrowIn->changeAnimState(Animation::PASS);
    state = GameState::THROW_IN_DOING;
}

void InGameState::followThrowInPass() {
    triggersParenet->setActive(false);
    if (!candidateToThrowIn || !candidateToThrowIn->shows(Animation::PASS)) state = GameState::THROW_IN_DONE;
    if (candidateToThrowIn) candidateToThrowIn->shrinkCapsule();
}

// By the time that it is due, a basket, the end of the round or another throw-in may have taken over.
void InGameState::scheduleResumption() {
    if (std::exchange(isResumptionDue, true)) return;
    after(kResumeDelay, [this, throwIn = throwInsTaken] {
        if (throwIn == throwInsTaken && state == GameState::THROW_IN_DONE) shiftToPlaying();
    });
}

void InGameState::shiftToPlaying() {
    if (state == GameState::GAMEOVER) return;
    // The computer's thrower may have the ball back already, and would stand still with it.
    if (candidateToThrowIn && candidateToThrowIn->state != State::OPONENT_ATTACK) {
        candidateToThrowIn->state = State::MOVE_AUTOMATIC;
    }
    state = GameState::PLAYING;
}

Player* InGameState::SearchPlayerNearBallAndMove(const Roster& team) {
    const auto isNotThrower = [this](const Player& player) { return &player != candidateToThrowIn.get(); };
    Player* receiver = team.nearestTo(sphere->node(), kReceiverRange, isNotThrower);
    if (receiver) receiver->state = State::MOVE_PLAYER;
    return receiver;
}

Player* InGameState::SelectPassPlayer(const Node& trans, const Roster& team) {
    constexpr float kWidest = 5;
    constexpr float kFarthest = 20;
    sphere->rb->setSimulated(true);
    sphere->owner = nullptr;

    Player* best = team.first();
    float leastOffset = kWidest;
    for (Player& player : team) {
        const vec3 place = trans.toLocal(player.node().position());
        if (&player.node() == &trans || place.z <= 0 || glm::length(place) >= kFarthest) continue;
        if (std::abs(place.x) < leastOffset) {
            leastOffset = std::abs(place.x);
            best = &player;
        }
    }
    return best;
}

} // namespace drovana
