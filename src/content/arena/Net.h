#pragma once

#include "engine/render/Model.h"

namespace drovana {

// Bends the net that hangs from its node: a ball that drops into it sets it swinging.
class Net : public Skin {
public:
    static constexpr float kLength = 0.56F;

    // Bone 0 is the ring, and bone 1 the net's lower end.
    void boneMatrices(std::vector<glm::mat4>& matrices) const override;

    Ref<Node> ball;

private:
    static constexpr float kSettlingTime = 2.5F; // seconds

    void onLateFrame() override;

    float sinceSwish = kSettlingTime; // seconds of game time
    bool holdsBall = false;
};

} // namespace drovana
