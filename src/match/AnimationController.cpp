/*
 * While the ball's owner shows DUNK, each late frame casts a ray forward from this node. The board
 * or the baseline trigger right ahead sets the player speed factor to 0 and changes the dunk to
 * SHOOT.
 */
#include "match/AnimationController.h"

#include "engine/physics/Ray.h"
#include "engine/scene/Scene.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "platform/Log.h"

namespace drovana {
namespace {

constexpr float kLookAhead = 5;
constexpr float kTooClose = 0.4F;
constexpr float kBlockEffectPause = 3; // seconds

} // namespace

void AnimationController::onStart() {
    sphere = node().parent()->get<Sphere>();
}

void AnimationController::onLateFrame() {
    if (!sphere->owner || !sphere->owner->shows(Player::AnimationState::DUNK)) return;
    const std::optional<RayHit> hit = castRay(node().position(), node().forward(), kLookAhead);
    // The ray reaches 5 units, but only a hit below 0.4 counts: 0.39 ends the dunk, 0.4 does not.
    if (!hit || hit->distance >= kTooClose) return;
    const std::string& obstacle = hit->collider->node().name;
    if (obstacle != names::kBaselineTrigger && obstacle != names::kBoard) return;

    Log::error("---Hit Name: {}", obstacle);
    Player::playerSpeedFactor = 0;
    // With SHOOT showing, the check at the top returns from the next frame on.
    sphere->owner->changeAnimState(Player::AnimationState::SHOOT);
    sphere->isdunkShoot = false;
}

void AnimationController::specialblockEffects() {
    instantiateAt("Prefabs/BlockExplosive", node().position());
    blockEffect = false;
    after(kBlockEffectPause, &AnimationController::enableBlockEffect);
}

} // namespace drovana
