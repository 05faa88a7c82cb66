/*
 * Passes a visit by the user's team on to the controller's dunk button, and does nothing when
 * there is no ChallengeController.
 */
#include "modes/training/DunkArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "match/Tags.h"
#include "modes/training/ChallengeController.h"

namespace drovana {

void DunkArea::showButton(const Collider& visitor, bool shown) {
    if (ChallengeController::instance && visitor.node().hasTag(tags::kUserTeam)) {
        ChallengeController::instance->dunkButton->setActive(shown);
    }
}

} // namespace drovana
