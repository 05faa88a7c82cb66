#include "shooting/Ball_Shooting.h"

#include <array>

#include "core/SoundManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "match/Tags.h"
#include "shooting/Manager_Shooting.h"
#include "shooting/Player_Shooting.h"

namespace drovana {
namespace {

using State = Manager_Shooting::ShootingState;

constexpr int kFewestBounces = 4;
constexpr int kMostBounces = 5;
constexpr float kSpentSpeed = 1; // units a second
constexpr float kSpin = 10;

// Seconds. No shot stays in the air so long: the ball is rolling, or has come to rest somewhere.
constexpr float kLongestFlight = 5;

bool isShotUndecided() {
    return Manager_Shooting::instance->state == State::MOVING;
}

void callMiss() {
    Manager_Shooting& game = *Manager_Shooting::instance;
    --game.life;
    game.ChangeState(State::IDLE_BALL);
}

} // namespace

void Ball_Shooting::onCreate() {
    rb = node().get<Body>();
}

void Ball_Shooting::throwBall() {
    bounce = Random::integer(kFewestBounces, kMostBounces + 1);
    sinceBounce = 0;

    // It has been falling unseen since the wind-up began, which must not bend the shot.
    rb->setSimulated(true);
    rb->setVelocity(vec3(0));

    const auto spot = static_cast<int>(Manager_Shooting::instance->player->positionState);
    rb->applyImpulse(std::array{throwSpeed1, throwSpeed2, throwSpeed3}[spot] + angle * kRight);
    rb->applyAngularImpulse(throwSpeed3 + kSpin * vec3(angle, 1, 1));
    SoundManager::instance->playEffect(SoundManager::instance->Throww);
}

void Ball_Shooting::onFrame() {
    if (!isShotUndecided()) return;
    sinceBounce += Time::delta();
    if (sinceBounce < kLongestFlight) return;
    Time::setScale(1);
    callMiss();
}

void Ball_Shooting::onContactStart(Collider& other) {
    if (!other.node().hasTag(tags::kGround) || !isShotUndecided()) return;
    Time::setScale(1);
    sinceBounce = 0;
    --bounce;
    if (bounce <= 0 || glm::length(rb->velocity()) < kSpentSpeed) callMiss();
}

} // namespace drovana
