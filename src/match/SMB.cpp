/*
 * Reads the move flag as an action clip ends: a moving player walks on, and a still one gets the
 * idle flag before his state changes.
 */
#include "match/SMB.h"

#include "engine/animation/Animator.h"
#include "match/Ballplayer.h"

namespace drovana {

void SMB::onStateExit(Animator& animator) {
    using Animation = Ballplayer::AnimationState;
    const bool isMoving = animator.getBool(Ballplayer::kMove);
    if (!isMoving) animator.setBool(Ballplayer::kIdle, true);
    animator.node().get<Ballplayer>()->changeAnimState(isMoving ? Animation::WALK : Animation::IDLE);
}

} // namespace drovana
