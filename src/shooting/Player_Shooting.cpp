/*
 * Places the shooter for a shot and keeps the ball in step with his animation. While he owns the
 * ball and a handling clip shows, onFrame pins the ball to nodeBall; in other clips physics moves
 * it. The shot clip's event goes to Manager_Shooting, which makes the throw.
 */
#include "shooting/Player_Shooting.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "shooting/Ball_Shooting.h"
#include "shooting/Manager_Shooting.h"

namespace drovana {

void Player_Shooting::onStart() {
    animator = node().get<Animator>();
}

void Player_Shooting::setLocation() {
    using enum PositionState;
    // ONE fills two of the four slots, so the odds are 2 to 1 to 1.
    constexpr std::array kDraws{ONE, TWO, THREE, ONE};
    positionState = kDraws[Random::integer(0, kDraws.size())];

    const Node& spot = *std::array{position_1, position_2, position_3}[static_cast<int>(positionState)];
    node().setPosition(spot.position());
    node().setRotation(spot.rotation());
    node().local.scale = (positionState == THREE ? position_3 : position_1)->local.scale;
}

void Player_Shooting::_EventThrow() {
    Manager_Shooting::instance->ChangeState(Manager_Shooting::ShootingState::SHOOT);
}

bool Player_Shooting::isHandlingBall() const {
    using enum AnimationState;
    return isPlayingIdleWithBallAnimation() || shows(WALK_BALL) || shows(PASS) || shows(PASS_SIDE) ||
           shows(JUMP_BALL);
}

void Player_Shooting::onFrame() {
    constexpr float kReach = 0.5F;

    const Ball_Shooting& ball = *Manager_Shooting::instance->ball;
    if (ball.Owner.get() != &node()) return;

    // Physics is off while the position is set by hand, or gravity would pull the ball away
    // between frames.
    ball.rb->setSimulated(!isHandlingBall());
    if (isHandlingBall()) {
        ball.node().setPosition(nodeBall->position());
    } else {
        nodeBall->setPosition(node().position() + kUp + kReach * node().forward());
    }
}

} // namespace drovana
