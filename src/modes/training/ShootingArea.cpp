/*
 * Offers the shoot button to a user's player standing in the trigger, unless challengeHelperCalled
 * is set.
 */
#include "modes/training/ShootingArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "match/Tags.h"
#include "modes/training/TrainingPopUps.h"

namespace drovana {

void ShootingArea::onTriggerStay(Collider& other) {
    const TrainingPopUps& coach = *TrainingPopUps::tInstance;
    if (other.node().hasTag(tags::kUserTeam) && !coach.challengeHelperCalled) coach.ShowShootBtn(true);
}

// Whoever leaves hides the button; a user's player still inside brings it back through
// onTriggerStay.
void ShootingArea::onTriggerExit(Collider& /*other*/) {
    TrainingPopUps::tInstance->ShowShootBtn(false);
}

} // namespace drovana
