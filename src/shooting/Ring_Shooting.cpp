/*
 * Judges a ball that touches the ring and, for a basket, runs the show that leads to the next
 * shot. onContactStart tests the shot, score books the points at once, and showBasket spreads the
 * rest over 0.5 + 0.5 + 3 = 4 seconds.
 */
#include "shooting/Ring_Shooting.h"

#include "core/SoundManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/Tags.h"
#include "shooting/Aim.h"
#include "shooting/Ball_Shooting.h"
#include "shooting/Hud_Shooting.h"
#include "shooting/Manager_Shooting.h"

namespace drovana {
namespace {

using State = Manager_Shooting::ShootingState;

// Seconds, one after the other.
constexpr float kDropTime = 0.5F;
constexpr float kSplashDelay = 0.5F;
constexpr float kSplashTime = 3;

} // namespace

void Ring_Shooting::onStart() {
    meshCollider = node().get<Collider>();
}

void Ring_Shooting::onContactStart(Collider& other) {
    if (!other.node().hasTag(tags::kBall)) return;
    Ball_Shooting& ball = *other.node().get<Ball_Shooting>();
    const int points = aim::pointsAt(aim::tenthsOf(ball.angle));
    // The height is taken in the ring's own space, so the test for "above" holds wherever the ring
    // is placed.
    if (points > 0 && node().toLocal(ball.node().position()).y > 0) score(ball, points);
}

void Ring_Shooting::score(Ball_Shooting& ball, int points) {
    Manager_Shooting& game = *Manager_Shooting::instance;
    // A sweet-spot shot arrives at half speed; normal time returns before the show's waits begin.
    Time::setScale(1);
    game.ChangeState(State::SCORED);
    game.Score += points;
    Hud_Shooting::raiseBestScore(); // a run can end before the next shot comes up
    game.hud->setupSplash(points);

    // Lets the ball drop through, and keeps a second contact from scoring the same shot twice.
    meshCollider->setEnabled(false);
    ball.rb->setVelocity(-kUp);
    run(showBasket(ball.node()));
}

Routine Ring_Shooting::showBasket(Node& ball) {
    Manager_Shooting& game = *Manager_Shooting::instance;
    SoundManager::instance->playGoalSound();
    ball.setPosition(node().position());
    instantiateAt(game.ExplosionBolt, node().position());

    co_await seconds(kDropTime);
    meshCollider->setEnabled(true);
    co_await seconds(kSplashDelay);
    game.hud->doSplash();
    co_await seconds(kSplashTime);
    // Comes last because setUpShot gives the ball back to the shooter.
    game.ChangeState(State::IDLE_BALL);
}

} // namespace drovana
