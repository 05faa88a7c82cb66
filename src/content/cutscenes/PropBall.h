#pragma once

#include "engine/animation/Rig.h"

namespace drovana {

// Bounces its node under the hand of a figure that is playing a dribble. The node is a child of the figure's.
class PropBall : public Component {
public:
    // The figure has its sockets.
    explicit PropBall(Rig& dribbler);

private:
    void onCreate() override { onLateFrame(); }
    void onLateFrame() override;

    Ref<Rig> dribbler;
    Ref<Node> hand;
};

} // namespace drovana
