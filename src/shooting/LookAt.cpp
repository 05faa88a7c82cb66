/*
 * Aims the node again each late frame; in SCORED it leaves the last rotation alone.
 */
#include "shooting/LookAt.h"

#include "shooting/Manager_Shooting.h"

namespace drovana {

void LookAt::onLateFrame() {
    if (Manager_Shooting::instance->state != Manager_Shooting::ShootingState::SCORED)
        node().lookAt(target->position());
}

} // namespace drovana
