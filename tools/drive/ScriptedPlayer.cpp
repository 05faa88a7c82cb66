/*
 * Plays by repeated moves: each looks at the match afresh, then pushes the stick or taps buttons
 * and mostly lets some ticks pass. Outside open play a move clears prompts or takes the throw-in;
 * in open play it attacks or defends, depending on who holds the ball. An attack follows a plan
 * drawn at random when the possession begins and kept through the team's own passes.
 */
#include "drive/ScriptedPlayer.h"

#include <algorithm>
#include <array>

#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "match/CutManager.h"
#include "match/InGameState.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/Tags.h"

namespace drovana {
namespace {

using GameState = InGameState::GameState;

// Ticks between two moves.
constexpr int kReactionTime = 8;
constexpr int kWaitingTime = 30;

constexpr std::array kDismissals{"closeAd",         "OnClick_ExitPopUp",
                                 "laterBtnClicked", "LaterButtonClicked",
                                 "GameOnClicked",   "closeDialogButtonClicked"};

constexpr float kBlockRange = 2.6F;
constexpr float kDodgeRange = 3;
constexpr int kMovesBeforePass = 5;

InGameState* runningMatch() {
    return findWithTag<InGameState>(tags::kMainCamera);
}

float floorDistance(vec3 a, vec3 b) {
    return glm::length(withY(a - b, 0));
}

} // namespace

// The match is looked up at each test, since it may not exist yet when play begins.
bool ScriptedPlayer::playMatch(float realSeconds) {
    const auto isOver = [] { return runningMatch() && runningMatch()->state == GameState::GAMEOVER; };
    return playUntil(isOver, realSeconds);
}

bool ScriptedPlayer::playUntil(const std::function<bool()>& condition, float realSeconds) {
    // The limit is in game ticks, not in time on the clock, so a fast machine gets as many moves
    // as a slow one.
    const std::int64_t deadline = driver.ticks() + std::lround(realSeconds * Time::kTicksPerSecond);
    while (!condition() && driver.ticks() < deadline) move();
    driver.stick(vec2(0));
    // Tested once more, so that a condition met by the very last move still counts.
    return condition();
}

void ScriptedPlayer::move() {
    const InGameState* match = runningMatch();
    const bool standsStill = Time::scale() == 0 || World::current().isSuspended();
    if (!match || standsStill || CutManager::instance->isShowing()) return clearTheWay();

    const Sphere& ball = *match->sphere;
    if (match->state == GameState::THROW_IN_CHASING && ball.isHeldByUser()) return throwIn();
    if (match->state != GameState::PLAYING) return clearTheWay();

    if (ball.isHeldByUser()) {
        // Only the first move of a possession draws a plan; later ones find the flag set.
        if (!std::exchange(isAttacking, true)) planAttack();
        attack(*match, *ball.owner);
    } else {
        // A loose ball last touched by the user's team, such as a pass in flight, keeps the plan
        // alive. A rival's touch ends it.
        isAttacking &= !ball.owner && match->lastTouched && match->lastTouched->isOnUserTeam();
        defend(*match);
    }
    driver.step(kReactionTime);
}

void ScriptedPlayer::clearTheWay() {
    isAttacking = false;
    driver.stick(vec2(0));
    // These are tried in order until one works. After continuing from a summary it returns without
    // waiting, so that the caller's condition is tested before more ticks pass.
    if (!dismissInterruption() && !driver.tap("skiper") && driver.tap("continueButtonClicked")) return;
    driver.step(kWaitingTime);
}

bool ScriptedPlayer::dismissInterruption() {
    for (const SurveyedButton& button : driver.buttons()) {
        if (std::ranges::find(kDismissals, button.action) != kDismissals.end())
            return driver.tap(button.action);
    }
    return false;
}

void ScriptedPlayer::throwIn() {
    if (dismissInterruption()) return;
    if (chance(0.5F)) driver.stick({whims.real(-1, 1), whims.real(-1, 1)});
    driver.step(whims.integer(1, kReactionTime));
    driver.stick(vec2(0));
    driver.step(kWaitingTime);
    driver.tap("passButtonClicked");
}

void ScriptedPlayer::planAttack() {
    // The assignment also resets what it does not name: the finish to a shot and the moves to 0.
    // The first two cases below rely on that.
    plan = {.lane = whims.real(-6, 6), .passes = whims.integer(0, 3)};
    switch (whims.integer(0, 3)) {
        case 0: plan.range = whims.real(8.5F, 12); break;
        case 1: plan.range = whims.real(3.5F, 7.5F); break;
        default: plan.finish = Attack::Finish::Dunk; plan.range = 5.5F;
    }
    // Ordinary lanes lie between -6 and 6, so 12 to either side is far out.
    if (chance(style.carelessness)) plan.lane = chance(0.5F) ? -12 : 12;
}

void ScriptedPlayer::attack(const InGameState& match, const Player& carrier) {
    // While he is shooting, passing or otherwise not under control, the stick and buttons are left
    // alone.
    if (carrier.state != Player::Player_State::CONTROLLING || match.sphere->dunkButtonEnded) return;
    const vec3 place = carrier.node().position();
    const vec3 basket = withY(carrier.dunkTransformation->position(), 0);
    const float distance = floorDistance(place, basket);

    if (distance <= plan.range) {
        // Without a dunk button to tap it tries a shot, and if that fails too it runs on. A shot
        // taken ends the attack, so the next move with the ball draws a new plan.
        if (plan.finish == Attack::Finish::Dunk && driver.tap("dunkButtonClicked")) return;
        isAttacking = !driver.tap("shootButtonClicked");
        // Moves are counted only out of range and with passes left, and every fifth one tries a
        // pass. If the button cannot be tapped, the pass is kept for five moves later.
        if (!isAttacking) return;
    } else if (plan.passes > 0 && ++plan.moves % kMovesBeforePass == 0 && driver.tap("passButtonClicked")) {
        --plan.passes;
        return;
    }

    // It keeps to its lane, and cuts in over the last few steps.
    const float share = std::clamp((distance - plan.range) / 4, 0.0F, 1.0F);
    // The point ahead lies 6 further towards the basket's end. With a range of 5.5, the aim is
    // purely along the lane from a distance of 9.5, halfway between lane and basket at 7.5, and at
    // the basket itself from 5.5.
    const vec3 ahead{plan.lane, 0, place.z + std::copysign(6.0F, basket.z)};
    const vec3 heading = directionOf(glm::mix(basket, ahead, share) - place);
    if (!runTowards(place + heading + dodge(match, carrier, heading))) dismissInterruption();
}

void ScriptedPlayer::defend(const InGameState& match) {
    // The counter starts at 0, so the first defending move already draws a mood.
    if (--movesUntilNewMood <= 0) {
        movesUntilNewMood = whims.integer(10, 30);
        isAttentive = chance(style.attention);
    }
    const Sphere& ball = *match.sphere;
    // Inattention matters only while the computer holds the ball; a loose one is still chased.
    if (!ball.inputPlayer || (ball.isHeldByComputer() && !isAttentive)) {
        driver.stick(vec2(0));
        return;
    }
    const vec3 target = ball.node().position();
    const bool isClose = floorDistance(ball.inputPlayer->node().position(), target) < kBlockRange;
    if (isClose && ball.isHeldByComputer() && ball.owner->isPlayingShootBallAnimation()) {
        driver.tap("blockButtonClicked");
    }
    if (!runTowards(target)) dismissInterruption();
}

vec3 ScriptedPlayer::dodge(const InGameState& match, const Player& carrier, vec3 heading) {
    const Player* defender = match.opponents.nearestTo(carrier.node(), kDodgeRange);
    if (!defender) return vec3(0);
    const vec3 toDefender = defender->node().position() - carrier.node().position();
    // A defender level with the carrier or behind him is not in the way.
    if (glm::dot(toDefender, heading) <= 0) return vec3(0);
    const vec3 sideways = glm::cross(kUp, heading);
    // He steps to the side away from the defender. Heading along z, sideways is x, so a defender
    // towards positive x sends him towards negative x.
    return glm::dot(toDefender, sideways) > 0 ? -sideways : sideways;
}

bool ScriptedPlayer::runTowards(vec3 point) {
    // Needs a running match.
    const InGameState& match = *runningMatch();
    const Ref<Player> runner = match.sphere->inputPlayer;
    if (!runner) return driver.stick(vec2(0));

    // The stick's two axes move him along the camera's right and forward, as they lie on the floor.
    const vec3 way = withY(point - runner->node().position(), 0);
    // Flattening shortens the axis of a tilted camera, and dividing by its squared length makes up
    // for that. With an axis of length 0.5 and 3 to go along it, the share is 1.5 / 0.25 = 6, and
    // 6 times 0.5 is 3 again.
    const auto share = [way](vec3 axis) { return glm::dot(way, axis) / glm::dot(axis, axis); };
    const vec2 push{share(withY(match.node().right(), 0)), share(withY(match.node().forward(), 0))};
    // A zero push has no direction, and normalizing it would give NaN.
    return driver.stick(push == vec2(0) ? push : glm::normalize(push));
}

} // namespace drovana
