#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Model;

// A stand-in for the ball, on a child of a player, that sits in his hand or bounces between hand and floor.
// Subclasses say when it is drawn in place of the real one.
class DribbleBall : public Component {
public:
    enum class FakeState { OFF, INHAND, DIBBLING };
    enum class Dibble { OFF, MoveToGROUND, MoveToHand };

    FakeState fake = FakeState::OFF;
    Dibble dibbleState = Dibble::OFF;
    float dibbleSpeed = 5; // units a second

protected:
    void onCreate() override;

    Ref<Node> ball; // the real one
    Ref<Model> ballrenderer;
    Ref<Model> myrenderer;

private:
    // Late, so that it follows the hand of this very frame.
    void onLateFrame() override;

    virtual void chooseVisibleBall() = 0;

    void dribble();

    // False when it is there already.
    bool approach(const Node& point);

    Ref<Node> righthandpoint;
    Ref<Node> groundpoint;
    vec3 initialPosition{0};
};

} // namespace drovana
