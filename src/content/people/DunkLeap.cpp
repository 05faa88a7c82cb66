#include "content/people/DunkLeap.h"

#include <algorithm>

#include "content/people/PlayClips.h"
#include "engine/scene/Node.h"

namespace drovana {
namespace {

constexpr float kLongestLeap = 7; // a player who is farther off has been put somewhere else meanwhile

// Fast from the run-up, and slowing into the hang.
float wayCoveredAt(float clipTime) {
    const float left = 1 - std::min(1.0F, clipTime / athlete::kDunkArrival);
    return 1 - left * (0.3F + 0.7F * left);
}

} // namespace

void DunkLeap::onAnimate() {
    const bool dunking = target && rig->leadingClip() == PlayClips::all().dunk.get();
    const float due = dunking ? wayCoveredAt(rig->clipTime()) : 0;
    if (due < covered) covered = 0;
    if (due == covered) return;

    const vec3 gap = withY(target() - node().position(), 0);
    if (covered == 0) approach = directionOf(gap) == vec3(0) ? node().forward() : directionOf(gap);

    // A share of what is left, so that he still arrives after a defender has pushed him aside.
    const float share = (due - covered) / (1 - covered);
    covered = due;
    if (glm::length(gap) > kLongestLeap) return;
    node().move((gap - approach * (athlete::kDunkReach + athlete::kDunkShortOfRing)) * share);
    node().setRotation(glm::slerp(node().rotation(), rotationFacing(approach), std::min(1.0F, 4 * share)));
}

} // namespace drovana
