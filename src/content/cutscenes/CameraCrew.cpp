/*
 * Runs a clock through the list of shots and places the camera between the current shot's two
 * views on each frame.
 */
#include "content/cutscenes/CameraCrew.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace drovana {

void CameraCrew::onFrame() {
    clock += Time::delta();
    const bool isLast = current + 1 == shots.size();
    if (clock >= shots[current].length && (!isLast || repeatFrom)) {
        // Carries the overrun into the next shot: 2.65 seconds into a shot of 2.6 starts the next
        // at 0.05.
        clock -= shots[current].length;
        current = isLast ? *repeatFrom : current + 1;
    }
    frameShot();
}

void CameraCrew::frameShot() {
    const Shot& shot = shots[current];
    const float even = std::min(1.0F, clock / shot.length);
    // Only partly eased, so the camera is still moving at each cut.
    const float t = glm::mix(even, glm::smoothstep(0.0F, 1.0F, even), 0.4F);
    const vec3 subject = glm::mix(shot.from.subject, shot.to.subject, t);
    const vec3 offset = sphericalBlend(shot.from.eye - shot.from.subject, shot.to.eye - shot.to.subject, t);
    node().local = {subject + offset, rotationFacing(-offset)};
    node().get<Camera>()->fieldOfView = shot.fieldOfView;
}

} // namespace drovana
