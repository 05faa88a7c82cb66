#include "content/arena/BallTouch.h"

#include "content/arena/Court.h"
#include "content/arena/Solids.h"
#include "engine/physics/Body.h"
#include "engine/time/Time.h"
#include "match/Sphere.h"

namespace drovana {
namespace {

constexpr float kGrace = 0.6F; // seconds

constexpr float kReach = 0.32F;
constexpr float kRestingSpeed = 1; // units a second
constexpr int kTicksBetweenOffers = 10;

} // namespace

BallTouch::BallTouch(Sphere& sphere, Collider& collider)
    : sphere(sphere), collider(collider), reach(sphere.node().add<Collider>(SphereShape{kReach})) {
    reach->layer = layers::kBall;
    reach->meets = reach->passesThrough = layers::kPlayers;
    reach->setEnabled(false);
}

void BallTouch::onPhysicsStep() {
    protectHolder();
    offerRestingBall();
}

// A carrier runs into his own ball in every tick, so it pushes nobody. A new holder also has a moment to turn
// away, or a scrum would juggle it.
void BallTouch::protectHolder() {
    heldFor = holder == sphere->owner ? heldFor + Time::delta() : 0;
    holder = sphere->owner;
    collider->passesThrough = holder ? layers::kPlayers : 0;
    collider->meets = holder && heldFor < kGrace ? ~layers::kPlayers : kAllLayers;
}

// A chaser turns too widely to touch a ball at his feet, and would circle it for ever. Only the start of a
// touch counts, so the wider collider comes and goes.
void BallTouch::offerRestingBall() {
    const bool rests = !holder && node().position().y < 2 * court::kBallRadius &&
                       glm::length(sphere->rb->velocity()) < kRestingSpeed;
    reach->setEnabled(rests && Time::tick() % kTicksBetweenOffers == 0);
}

} // namespace drovana
