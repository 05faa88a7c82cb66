#pragma once

#include "engine/scene/Node.h"

namespace drovana {

// Keeps its node turned towards a target, except while a basket of the shooting game is being shown.
class LookAt : public Component {
public:
    Ref<Node> target;

private:
    // Late, so that a camera that is switched on at the release has turned by its first picture.
    void onLateFrame() override;
};

} // namespace drovana
