/*
 * Writes a log line when a collider tagged as the user's team leaves the trigger; others are
 * ignored.
 */
#include "modes/training/WalkingPath.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "match/Tags.h"
#include "platform/Log.h"

namespace drovana {

void WalkingPath::onTriggerExit(Collider& other) {
    if (other.node().hasTag(tags::kUserTeam)) Log::info("The player left the walking path");
}

} // namespace drovana
