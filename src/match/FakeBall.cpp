#include "match/FakeBall.h"

#include "engine/render/Model.h"
#include "match/Player.h"
#include "match/Sphere.h"

namespace drovana {

void FakeBall::onCreate() {
    // Finds the ball, which the next line needs.
    DribbleBall::onCreate();
    ballScript = ball->get<Sphere>();
}

void FakeBall::chooseVisibleBall() {
    const Player* holder = ballScript->owner.get();
    const DribbleBall* standIn =
        holder && holder->fake->fake != FakeState::OFF ? holder->fake.get() : nullptr;
    myrenderer->setEnabled(standIn == this);
    ballrenderer->setEnabled(standIn == nullptr);
}

} // namespace drovana
