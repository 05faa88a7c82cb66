/*
 * Hides its node at scale 0, then shows it at scale 1, whatever its scale was before.
 */
#include "core/effects/ActivateAfterSeconds.h"

#include "engine/scene/Node.h"

namespace drovana {

Routine ActivateAfterSeconds::appearLater() {
    node().local.scale = vec3(0);
    co_await realSeconds(delay);
    node().local.scale = vec3(1);
}

} // namespace drovana
