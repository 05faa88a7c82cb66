// The releases of shots, dunks and passes. Nothing rolls for success: a release gives the ball a velocity,
// and the physics decides the rest.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/ControllerScript.h"
#include "core/TeamManagementScript.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "match/Camera_Game.h"
#include "match/DribbleBall.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Ring.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"
#include "modes/training/ChallengeController.h"
#include "modes/training/TrainingPopUps.h"

namespace drovana {
namespace {

using State = Player::Player_State;

// How one team throws: the level speed is the distance times the factor, and the lift is the upward speed.
struct Throw {
    const float* factor;
    float liftInArea;
    float liftOutside;
};

struct Band {
    float below; // the distance to the dunk point
    Throw user;
    Throw computer;
};

using Own = ControllerScript;
using Other = TeamManagementScript;
constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

constexpr std::array<Band, 4> kShotBands{{
    {4.5F, {&Own::smallDist, 6, 6.5F}, {&Other::enemySmallThrow, 5, 5}},
    {7, {&Own::mediumDist, 6.5F, 7}, {&Other::enemyMediumThrow, 4, 6}},
    {9, {&Own::largeDist, 6.5F, 9}, {&Other::enemyLargeThrow, 5, 8}},
    {kAnyDistance, {&Own::xlargeDist, 6.5F, 9}, {&Other::enemyxLargeThrow, 5, 8}},
}};
constexpr Band kDunk{kAnyDistance, {&Own::smallDist, 1, 1}, {&Other::enemySmallThrow, 0.5F, 1}};

// Seconds.
constexpr float kSolidAfterShot = 1;
constexpr float kSolidAfterPass = 0.75F;
constexpr float kPassVerdictDelay = 1;
constexpr float kReceiverReaction = 0.01F;

// Units a second.
constexpr float kSlowestPass = 15;
constexpr float kSlowestThrowIn = 10;
constexpr float kFastestPass = 40;
constexpr float kBlindPass = 10;
constexpr float kComputerThrowIn = 15;

float drawComputerError() {
    constexpr float kErrorStep = 0.05F;
    if (!findWithTag<Ring>(tags::kUserRing)->isAccuracyFactorAdded) return 0;
    if (TeamManagementScript::ENEMY_ACCURACY_VALUE > static_cast<float>(Random::integer(4, 9))) return 0;
    return kErrorStep * static_cast<float>(Random::integer(-1, 3));
}

vec3 velocityAtBasket(const Player& thrower, const Band& band, vec3 gap) {
    const Throw& style = thrower.isOnUserTeam() ? band.user : band.computer;
    const float error = thrower.isOnUserTeam() ? 0 : drawComputerError();
    return withY(gap * (*style.factor + error), thrower.inArea ? style.liftInArea : style.liftOutside);
}

vec3 passVelocity(vec3 gap, float speed) {
    return withY(directionOf(gap) * speed, speed / 5);
}

// The upward speed that brings the ball down `rise` above where it left the hand once it has flown
// `across` at `speed`, slowed all the while by its drag.
std::optional<float> liftToArrive(float across, float rise, float speed, float drag) {
    constexpr float kGravity = PhysicsWorld::kGravity;
    if (speed <= 0) return std::nullopt;
    if (drag <= 0) {
        const float time = across / speed;
        return (rise + kGravity * time * time / 2) / time;
    }
    const float slowed = across * drag / speed; // the share of its speed that the ball loses on the way
    if (slowed >= 1) return std::nullopt;
    const float time = -std::log(1 - slowed) / drag;
    return (rise + kGravity * time / drag) * drag / slowed - kGravity / drag;
}

// A throw-in at the pace of a pass, but lobbed so that it comes down at the receiver's chest however far
// away he stands: at the pace of a pass it would fly over a distant one.
vec3 throwInVelocity(const Body& ball, vec3 from, vec3 receiverFeet, float speed) {
    constexpr float kChest = 1;
    const vec3 gap = receiverFeet - from;
    const vec3 level = withY(directionOf(gap) * speed, 0);
    const std::optional<float> lift = liftToArrive(
        glm::length(withY(gap, 0)), receiverFeet.y + kChest - from.y, glm::length(level), ball.drag);
    return lift ? withY(level, *lift) : passVelocity(gap, speed);
}

} // namespace

void Player::_EventThrow() {
    if (const std::optional<vec3> gap = releaseAtBasket()) {
        if (!isOnUserTeam() && !modes::isPractice()) HudManager::instance->blockButton->setActive(true);
        const auto fits = [this](const Band& band) { return sphere->distThrowed < band.below; };
        const auto* band = std::ranges::find_if(kShotBands, fits);
        if (band != kShotBands.end()) sphere->rb->setVelocity(velocityAtBasket(*this, *band, *gap));
    }
    if (modes::isOldChallenge()) hasShoot.raise();
}

void Player::_EventDunkThrow() {
    if (const std::optional<vec3> gap = releaseAtBasket()) {
        sphere->rb->setVelocity(velocityAtBasket(*this, kDunk, *gap));
    }
}

std::optional<vec3> Player::releaseAtBasket() {
    cameraScript->isPassing = false;
    const bool wasInHand =
        std::exchange(fake->fake, DribbleBall::FakeState::OFF) != DribbleBall::FakeState::OFF;
    shrinkCapsule();
    after(kSolidAfterShot, &Player::resetCapsuleColliders);
    if (isOnUserTeam()) inGame->setMyPlayerAccuracy();
    if (!holdsBall()) return std::nullopt;

    if (wasInHand) {
        sphere->node().setPosition(fake->node().position());
        sphere->node().setRotation(fake->node().rotation());
    }
    sphere->rb->setSimulated(true);
    if (!isMatchPlaying()) return std::nullopt;

    sphere->owner = nullptr;
    if (isOnUserTeam()) sphere->opponentPlayerWaitingTime = Sphere::kDefendersPatience;
    const vec3 gap = dunkTransformation->position() - ballPosition();
    sphere->distThrowed = glm::length(gap);
    return gap;
}

void Player::_EventPass() {
    fake->fake = DribbleBall::FakeState::OFF;
    shrinkCapsule();
    if (modes::isTraining() && TrainingPopUps::state == TrainingPopUps::TutorialState::PASS) {
        after(kPassVerdictDelay, &Player::callPassTutorialPerformed);
    }
    sphere->rb->setSimulated(true);
    cameraScript->isPassing = true;
    cameraScript->isShooting = false;

    if (holdsBall()) {
        sphere->owner = nullptr;
        chooseReceiver();
        if (bestCandidatePlayer && (state != State::THROW_IN || modes::isTraining())) {
            passToReceiver();
        } else {
            throwIn();
        }
    }
    hasPassed.raise();
    after(kSolidAfterPass, &Player::resetCapsuleColliders);
}

// Turns to the receiver, if there is one, and sends a user's receiver to meet the ball.
void Player::chooseReceiver() {
    if (isOnUserTeam() && modes::isOldChallenge()) players = Roster::tagged(tags::kUserTeam);
    bestCandidatePlayer = findReceiverAhead();
    for (Player& mate : teammates()) {
        if (!bestCandidatePlayer && &mate != this && mate.node().isActive()) bestCandidatePlayer = mate;
    }
    if (!bestCandidatePlayer) return;

    node().lookAt(bestCandidatePlayer->node().position());
    if (!isOnUserTeam()) return;
    playerToMove = bestCandidatePlayer;
    after(kReceiverReaction, &Player::movePlayerToBall);
}

// The teammate in front with the least sideways offset. The computer skips those almost straight ahead.
Player* Player::findReceiverAhead() const {
    const auto isOpen = [this](const Player& mate, vec3 place) {
        if (isOnUserTeam()) return mate.node().isActive() && glm::length(place) < 50;
        return std::abs(place.x) > 2 && std::abs(place.x) < 20 && glm::length(place) < 30;
    };
    Player* best = nullptr;
    float leastOffset = kAnyDistance;
    for (Player& mate : teammates()) {
        const vec3 place = node().toLocal(mate.node().position());
        if (&mate == this || place.z <= 0 || std::abs(place.x) >= leastOffset || !isOpen(mate, place))
            continue;
        leastOffset = std::abs(place.x);
        best = &mate;
    }
    return best;
}

void Player::passToReceiver() {
    bestCandidatePlayer->state = State::WAIT_FOR_PASS;
    if (isOnUserTeam()) sphere->inputPlayer = bestCandidatePlayer;

    const vec3 gap = bestCandidatePlayer->node().position() - ballPosition();
    sphere->node().setPosition(node().findNamed(names::kPassingHand)->position());
    sphere->rb->setVelocity(passVelocity(gap, std::clamp(glm::length(gap), kSlowestPass, kFastestPass)));
}

// Also the pass of a player who is alone on his team.
void Player::throwIn() {
    if (!isOnUserTeam()) return sphere->rb->setVelocity(node().forward() * kComputerThrowIn);

    sphere->inputPlayer = bestCandidatePlayer;
    if (!bestCandidatePlayer) return sphere->rb->setVelocity(node().forward() * kBlindPass);
    const vec3 receiver = bestCandidatePlayer->node().position();
    const float speed =
        std::clamp(1.5F * glm::distance(receiver, ballPosition()), kSlowestThrowIn, kFastestPass);
    sphere->rb->setVelocity(throwInVelocity(*sphere->rb, ballPosition(), receiver, speed));
}

void Player::movePlayerToBall() {
    if (playerToMove) playerToMove->state = State::MOVE_PLAYER_TO_BALL;
    ChallengesMode();
}

void Player::ChallengesMode() {
    if (modes::isOldChallenge() &&
        ChallengeController::challegeType == ChallengeScript::ChallegeType::PASSING) {
        ChallengeController::instance->ChallengeCompleted(true);
    }
}

void Player::callPassTutorialPerformed() {
    TrainingPopUps& coach = *TrainingPopUps::tInstance;
    if (coach.challengeHelperCalled) return;
    if (sphere->isHeldByUser()) return coach.passPerformed();
    coach.message->text = "Collect the ball and pass again";
    coach.callPassMethod();
}

} // namespace drovana
