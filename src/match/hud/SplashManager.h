#pragma once

#include "engine/scene/Node.h"

namespace drovana {

// The "2" or "3" that bounces in after a basket. It sits on the HudManager's node.
class SplashManager : public Component {
public:
    enum class SplashState { OFF, TWO, THREE };

    Ref<Node> splashPanel; // the parent of the other three
    Ref<Node> two;
    Ref<Node> three;
    Ref<Node> bgImage;
    SplashState state = SplashState::OFF;

    void changeState(SplashState target);
    void doSplash();
    void turnOffSplash();
};

} // namespace drovana
