/*
 * Derives the ball's place from the dribble clip's own time, so the two cannot drift apart.
 */
#include "content/cutscenes/PropBall.h"

#include <algorithm>
#include <cmath>

#include "content/people/PlayClips.h"
#include "engine/scene/Node.h"
#include "match/Tags.h"

namespace drovana {

PropBall::PropBall(Rig& dribbler) : dribbler(dribbler), hand(dribbler.node().findNamed(names::kBallInHand)) {}

void PropBall::onLateFrame() {
    constexpr float kInFlight = 0.75F; // of each beat
    constexpr float kSpin = 140;       // degrees a beat
    const float beats = dribbler->clipTime() / athlete::kBeat;
    // 1 is in the hand and 0 on the floor. A quarter into a beat gives 0.5 / 0.75 = 0.67; the
    // first and last eighths are held at 1.
    const float height = std::min(1.0F, std::abs(2 * glm::fract(beats) - 1) / kInFlight);
    node().local.position = glm::mix(athlete::kBounceSpot, hand->local.position, height);
    node().local.rotation = rotationAbout(kRight, kSpin * beats);
}

} // namespace drovana
