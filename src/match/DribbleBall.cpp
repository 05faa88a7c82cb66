#include "match/DribbleBall.h"

#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/Tags.h"

namespace drovana {

void DribbleBall::onCreate() {
    myrenderer = node().getInChildren<Model>();
    myrenderer->setEnabled(false);
    ball = findWithTag(tags::kBall);
    if (ball) ballrenderer = ball->getInChildren<Model>();
    righthandpoint = node().parent()->findNamed(names::kBallInHand);
    groundpoint = node().parent()->findNamed(names::kBallOnGround);
    initialPosition = node().position();
}

void DribbleBall::onLateFrame() {
    chooseVisibleBall();
    if (fake == FakeState::DIBBLING) return dribble();
    node().setPosition(fake == FakeState::INHAND ? righthandpoint->position() : initialPosition);
    dibbleState = Dibble::OFF;
}

void DribbleBall::dribble() {
    if (dibbleState == Dibble::OFF) {
        node().setPosition(righthandpoint->position());
        dibbleState = Dibble::MoveToGROUND;
        return;
    }
    // On the floor approach() returns false, and the same frame goes on to the first step up. On
    // the way up, false means that the hand is reached, and the ball turns down again.
    if (dibbleState == Dibble::MoveToGROUND && approach(*groundpoint)) return;
    dibbleState = approach(*righthandpoint) ? Dibble::MoveToHand : Dibble::MoveToGROUND;
}

bool DribbleBall::approach(const Node& point) {
    constexpr float kCloseEnough = 0.02F;
    const vec3 from = node().position();
    if (glm::distance(from, point.position()) <= kCloseEnough) return false;
    // At 5 units a second, a frame of 0.02 seconds allows a step of 0.1.
    node().setPosition(moveTowards(from, point.position(), dibbleSpeed * Time::delta()));
    return true;
}

} // namespace drovana
