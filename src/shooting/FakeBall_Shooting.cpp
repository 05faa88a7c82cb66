/*
 * Shows either the dribble ball or the real one, going by the fake state and by whether this
 * node's parent owns the ball.
 */
#include "shooting/FakeBall_Shooting.h"

#include "engine/render/Model.h"
#include "shooting/Ball_Shooting.h"

namespace drovana {

void FakeBall_Shooting::onCreate() {
    DribbleBall::onCreate();
    if (ball) ballScript = ball->get<Ball_Shooting>();
}

void FakeBall_Shooting::chooseVisibleBall() {
    // Without a ball, ballScript was never set, so it must not be reached.
    if (!ball) return myrenderer->setEnabled(true);
    const bool standsIn = fake != FakeState::OFF && ballScript->Owner.get() == node().parent();
    myrenderer->setEnabled(standsIn);
    ballrenderer->setEnabled(!standsIn);
}

} // namespace drovana
