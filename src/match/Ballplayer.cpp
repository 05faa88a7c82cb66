/*
 * Looks an animation state up in a table whose rows hold a kind of motion, a blend and a dribble
 * ball state, and writes them to the animator and to fake.
 */
#include "match/Ballplayer.h"

#include <array>

#include "engine/animation/Animator.h"
#include "match/DribbleBall.h"

namespace drovana {
namespace {

enum class Motion { Idle, Move, Action };
using Fake = DribbleBall::FakeState;

struct Cue {
    Motion motion;
    float blend;
    Fake ball;
};

// In the order of AnimationState.
constexpr std::array<Cue, 15> kCues{{
    {Motion::Idle, 1, Fake::OFF},      // IDLE
    {Motion::Idle, 5, Fake::INHAND},   // IDLE_HAND_BALL
    {Motion::Idle, 2, Fake::DIBBLING}, // IDLE_BALL
    {Motion::Idle, 3, Fake::DIBBLING}, // IDLE_BALL2
    {Motion::Idle, 4, Fake::OFF},      // GUARD
    {Motion::Move, 1, Fake::OFF},      // WALK
    {Motion::Move, 2, Fake::DIBBLING}, // WALK_BALL
    {Motion::Move, 3, Fake::DIBBLING}, // WALK_SLOW
    {Motion::Action, 7, Fake::INHAND}, // SHOOT
    {Motion::Action, 2, Fake::INHAND}, // PASS
    {Motion::Action, 6, Fake::INHAND}, // PASS_SIDE
    {Motion::Action, 3, Fake::INHAND}, // DUNK
    {Motion::Action, 4, Fake::OFF},    // JUMP
    {Motion::Action, 5, Fake::INHAND}, // JUMP_BALL
    {Motion::Action, 8, Fake::OFF},    // BLOCK
}};

} // namespace

void Ballplayer::changeAnimState(AnimationState target) {
    // Without this, repeated calls with one state would fire the action trigger again.
    if (target == state_Animation) return;

    // The enum value is the row index: DUNK is 11 and finds Action, 3, INHAND.
    const Cue& cue = kCues[static_cast<int>(target)];
    if (cue.motion == Motion::Action) {
        // The blend goes in before the trigger, so that the action starts with its own. IDLE and
        // MOVE keep their values.
        animator->setFloat(kActionBlend, cue.blend);
        animator->trigger(kAction);
    } else {
        const bool moves = cue.motion == Motion::Move;
        animator->setBool(kIdle, !moves);
        animator->setBool(kMove, moves);
        animator->setFloat(moves ? kMoveBlend : kIdleBlend, cue.blend);
    }
    state_Animation = target;
    fake->fake = cue.ball;
}

} // namespace drovana
