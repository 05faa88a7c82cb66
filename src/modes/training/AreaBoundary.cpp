/*
 * Reports a failed attempt to TrainingPopUps when a collider tagged as the user's team enters the
 * trigger, and ignores other visitors.
 */
#include "modes/training/AreaBoundary.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "match/Tags.h"
#include "modes/training/TrainingPopUps.h"

namespace drovana {

void AreaBoundary::onTriggerEnter(Collider& other) {
    if (other.node().hasTag(tags::kUserTeam)) TrainingPopUps::tInstance->ChallengeCompleted(false);
}

} // namespace drovana
