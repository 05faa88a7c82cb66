/*
 * Runs the ball's frame in a fixed order: rescue it from below the floor, note its holder, read
 * the input, then, in open play, choose who acts. Keys and HUD latches merge into request flags,
 * which are rebuilt each frame. The choice of players works through their states: one of the
 * user's team is put under control, one opponent is set to wait or steal, and the remaining idle
 * ones are thinned out so that they don't crowd together. The marker follows in the late frame.
 */
#include "match/Sphere.h"

#include <algorithm>

#include "core/GameDifficultyParameters.h"
#include "core/TeamManagementScript.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "match/hud/ButtonPanel.h"

namespace drovana {
namespace {

using State = Player::Player_State;
using GameState = InGameState::GameState;

constexpr float kRescueHeight = 3; // for a ball that has fallen through the floor
constexpr float kMarkerHeight = 0.1F;
constexpr float kControlRange = 5000;
constexpr float kDefenceRange = 5;
constexpr float kReselectPeriod = 0.5F;  // seconds
constexpr float kShotRequestTime = 1;    // seconds
constexpr float kMissedDunkTime = 1.5F;  // seconds
constexpr float kStealCountdownRate = 2; // a second

bool isSelectable(const Player& player) {
    return !player.temporallyUnselectable;
}

// So high above the floor that a ring on it no longer reads as his: a dunker at the rim, say.
bool isInTheAir(const Player& player) {
    constexpr float kOffTheFloor = 0.5F;
    const Node* left = player.node().findNamed(names::kLeftSole);
    const Node* right = player.node().findNamed(names::kRightSole);
    // The lower sole decides, so a player with one foot raised still counts as standing. So does
    // one who lacks either node.
    return left && right && std::min(left->position().y, right->position().y) > kOffTheFloor;
}

// Leaves one player of the team roaming, and sends the other idle ones home.
void spreadOut(const Roster& team) {
    bool hasRoamer = false;
    for (Player& player : team) {
        if (player.holdsBall()) continue;
        const bool roams = player.state == State::MOVE_AUTOMATIC;
        // The exchange returns the old flag and sets it, so the first roamer in roster order is
        // kept and later ones fall through. A resting player never reaches it and can't use up the
        // place.
        if (roams && !std::exchange(hasRoamer, true)) continue;
        if (roams || player.state == State::RESTING) player.state = State::BACK_TO_INITIAL;
    }
}

} // namespace

void Sphere::onCreate() {
    rb = node().get<Body>();
}

void Sphere::onStart() {
    players = Roster::tagged(tags::kUserTeam);
    oponents = Roster::tagged(tags::kComputerTeam);
    inGame = findWithTag<InGameState>(tags::kMainCamera);
    blobPlayerSelected = findWithTag(tags::kSelectionMarker);
    opponentPlayerWaitingTime = kDefendersPatience;
}

bool Sphere::isHeldByUser() const {
    return owner && owner->isOnUserTeam();
}

bool Sphere::isHeldByComputer() const {
    return owner && !owner->isOnUserTeam();
}

void Sphere::pinAt(vec3 position) {
    rb->setSimulated(false);
    node().setPosition(position);
}

void Sphere::onFrame() {
    if (node().position().y < 0) {
        // Otherwise the ball would keep its falling speed at the new height.
        rb->setVelocity(vec3(0));
        node().setPosition(withY(node().position(), kRescueHeight));
    }
    // A loose ball leaves this as it was; setPlayerWaitingToStealBall looks at it later in the
    // frame.
    if (owner) inGame->lastTouched = owner;
    // Has to come before the idle test and the choices below, which use this frame's stick.
    readInput();
    if (isHeldByComputer() || (isHeldByUser() && isStickIdle())) rb->setAngularVelocity(vec3(0));

    if (inGame->state == GameState::PLAYING) {
        if (!owner) rb->setSimulated(true); // whoever took it from its holder, it must not hang in the air
        ActivateNearestPlayer();
        if (!isHeldByComputer()) ActivateNearestOponent();
    }
}

// Once everyone has moved, the ring goes under the player whom the stick steers: the thrower while he aims,
// and nowhere when there is nobody or while he is in the air.
void Sphere::onLateFrame() {
    const bool aims = inGame->state == GameState::THROW_IN_CHASING && isHeldByUser();
    const Ref<Player> controlled = aims ? owner : inputPlayer;
    const bool isShown = controlled && controlled->node().isActive() && !isInTheAir(*controlled);
    blobPlayerSelected->setActive(isShown);
    if (isShown) blobPlayerSelected->setPosition(withY(controlled->node().position(), kMarkerHeight));
}

void Sphere::readInput() {
    // During a dunk run the stick keeps its last values, so the run holds the direction it had.
    if (!dunkButtonEnded) {
        fHorizontal = Input::axes().x;
        fVertical = Input::axes().y;
    }
    // Space asks for a block when it is let go, Z for a pass as long as it is down. A latch keeps
    // either request up.
    bBlockButton = Input::wasReleased(Key::Space) || blockButtonEnded;
    bPassButton = Input::isHeld(Key::Z) || passButtonEnded;

    if (Input::wasPressed(Key::C)) {
        startDunkRun();
    } else if (Input::wasReleased(Key::C)) {
        requestShot();
    }
    // Not dropped along with the latch, so the shot that follows the run still counts as a dunk. A
    // floor contact clears it later.
    if (dunkButtonEnded) isdunkShoot = true;
    // No shot is asked for during a run. Letting go of C sets the shoot latch and ends the run,
    // which makes this true in the same frame.
    bShootButton = !dunkButtonEnded && (Input::isHeld(Key::X) || shootButtonEnded);
}

// Only while dunks are left, as with the dunk button, and never into a shot that has begun.
void Sphere::startDunkRun() {
    if (!isHeldByUser() || owner->state == State::SHOOTING) return;
    // The tutorial allows the run even with no dunks left.
    if (inGame->totalPlayerDunks <= 0 && !ButtonPanel::isTutorialInCharge()) return;
    Player::playerSpeedFactor = Player::kDunkRunBoost;
    dunkButtonEnded = true;
}

void Sphere::endDunkRun() {
    // The factor belongs to the class, not to one player, so the boost must be taken back whenever
    // a run ends.
    Player::playerSpeedFactor = 0;
    dunkButtonEnded = false;
}

void Sphere::requestShot() {
    shootButtonEnded = true;
    endDunkRun();
    // The key is already up by now, so the latch carries the request until this timer, or an
    // earlier release, drops it.
    after(kShotRequestTime, &Sphere::dropShotRequest);
}

void Sphere::dropShotRequest() {
    shootButtonEnded = false;
    endDunkRun();
}

// A dunker keeps control until he is back on his feet.
void Sphere::ActivateNearestPlayer() {
    lastInputPlayer = inputPlayer;
    timeToSelectAgain += Time::delta();
    const bool isDunking = inputPlayer && inputPlayer->shows(Player::AnimationState::DUNK);
    // The period keeps control from jumping every frame between two players about equally near.
    // Time still adds up during a dunk, so a choice that has fallen due is made on the first frame
    // after it.
    if (timeToSelectAgain > kReselectPeriod && !isDunking) {
        timeToSelectAgain = 0;
        inputPlayer = players.nearestTo(node(), kControlRange, isSelectable);
        lastCandidatePlayer = inputPlayer;
    }
    // Control must be given before the spreading: spreadOut could take a chosen player who is
    // still roaming or resting for an idle one and send him home.
    if (inputPlayer && lastCandidatePlayer) giveControl(*inputPlayer);
    stopfromgrouping();
}

void Sphere::ChangeNearestPlayer() {
    const auto isAnother = [this](const Player& player) { return &player != inputPlayer.get(); };
    // With no other active player in range this is null, and the user controls nobody until the
    // next choice.
    inputPlayer = players.nearestTo(node(), kControlRange, isAnother);
    if (inputPlayer) giveControl(*inputPlayer);
}

void Sphere::giveControl(Player& controlled) {
    // A player busy with something else, such as a shot, keeps his state.
    if (controlled.state == State::MOVE_AUTOMATIC || controlled.state == State::RESTING) {
        controlled.state = State::CONTROLLING;
    }
}

void Sphere::ActivateNearestOponent() {
    // Roles are dealt afresh on each call: all selectable opponents roam, one is then picked as
    // defender, and the spreading keeps one roamer. Off the challenge ladder, five selectable ones
    // become one stealing, one roaming and three going back.
    for (Player& player : oponents) {
        if (isSelectable(player)) player.state = State::MOVE_AUTOMATIC;
    }
    Player* nearest = oponents.nearestTo(node(), kDefenceRange, isSelectable);
    // With nobody within 5 units, the task falls to the first in the roster who has not been
    // destroyed.
    if (Player* defender = nearest ? nearest : oponents.first()) setPlayerWaitingToStealBall(*defender);
    stopfromgrouping();
}

void Sphere::setPlayerWaitingToStealBall(Player& candiate) {
    // Each call spends time, so a path may ask only once a frame. At 60 frames a second a call
    // takes off 2/60, and a patience of 5 lasts about 150 calls, or 2.5 seconds.
    const auto hasWaitedEnough = [this] {
        opponentPlayerWaitingTime -= kStealCountdownRate * Time::delta();
        return opponentPlayerWaitingTime <= 0;
    };
    if (GameDifficultyParameters::oppenentPlayerWaitingToStoleBall && isHeldByUser() && isStickIdle()) {
        candiate.state = hasWaitedEnough() ? State::STOLE_BALL : State::WAITING_TO_STOLE_BALL;
    } else if (!inGame->lastTouched) {
        if (hasWaitedEnough()) candiate.state = State::STOLE_BALL;
    } else {
        // Any other case means an immediate steal, and the countdown is refilled for the next time
        // the carrier stands still.
        candiate.state = State::STOLE_BALL;
        opponentPlayerWaitingTime = TeamManagementScript::ENEMY_DEFENCE_VALUE;
    }
    stopfromgrouping();
}

void Sphere::stopfromgrouping() {
    if (inGame->state != GameState::PLAYING || modes::isOnChallengeLadder()) return;
    spreadOut(players);
    spreadOut(oponents);
}

void Sphere::onContactStart(Collider& other) {
    // Testing the flag first keeps ordinary bounces from scheduling a reset.
    if (isdunkShoot && other.node().name == names::kFloor) after(kMissedDunkTime, &Sphere::resetValues);
}

} // namespace drovana
