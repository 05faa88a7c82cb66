/*
 * Answers any collider that enters with a throw-in: clears the ball's owner and calls
 * callThrowIn() with a ring's position, its height replaced by the ball's.
 */
#include "match/BallDetection.h"

#include "engine/scene/Scene.h"
#include "match/InGameState.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "platform/Log.h"

namespace drovana {

void BallDetection::onStart() {
    sphere = findComponent<Sphere>();
    goalRing = findAllWithTag(tags::kGoalRings);
}

void BallDetection::onTriggerEnter(Collider& /*other*/) {
    constexpr float kRingRange = 12;
    Log::info("check: ball detected outside, resetting player and ball position to baseline");
    for (const Ref<Node>& ring : goalRing) {
        if (glm::distance(node().position(), ring->position()) < kRingRange) nearestRing = ring;
    }
    // front() needs a non-empty list, so the scene must hold at least one goal ring.
    if (!nearestRing) nearestRing = goalRing.front();

    sphere->owner = nullptr;
    sphere->inGame->callThrowIn(withY(nearestRing->position(), sphere->node().position().y), baseLine);
}

} // namespace drovana
