/*
 * Restarts a clock when the ball enters the space below the ring, and turns that clock into a
 * dying swing and stretch of the net's lower bone.
 */
#include "content/arena/Net.h"

#include <algorithm>
#include <cmath>

#include "content/arena/Court.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace drovana {

void Net::onLateFrame() {
    // The cap keeps the energy from going negative: at 2.5 seconds it is 0 and the net hangs
    // still.
    sinceSwish = std::min(sinceSwish + Time::delta(), kSettlingTime);
    if (!ball) return;

    const vec3 offset = ball->position() - node().position();
    const bool isInside =
        offset.y < 0 && offset.y > -kLength && glm::length(withY(offset, 0)) < court::kRingRadius;
    if (isInside && !holdsBall) sinceSwish = 0;
    holdsBall = isInside;
}

void Net::boneMatrices(std::vector<glm::mat4>& matrices) const {
    const float t = sinceSwish;
    const float energy = std::pow(1 - t / kSettlingTime, 3.0F);
    const float stretch = energy * std::sin(9 * t);
    const vec3 swing = energy * 0.13F * vec3(std::sin(7 * t), 0, std::sin(11 * t));
    const float girth = 1 - 0.3F * stretch;
    matrices = {glm::mat4(1),
                glm::scale(glm::translate(glm::mat4(1), swing), {girth, 1 + 0.45F * stretch, girth})};
}

} // namespace drovana
