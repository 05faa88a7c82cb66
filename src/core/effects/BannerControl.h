#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace drovana {

// An advertising board. The texture of its node's Model is four parts, one above the other, which slide in
// by turns.
class BannerControl : public Component {
public:
    float stayTime = 0;   // seconds that a part stays; under 0.1 stands for 10
    float waitPeriod = 0; // seconds before the board begins to count

private:
    void onStart() override;

    Routine rotateParts();
    Routine scrollTo(float target);

    MaterialPtr material;
};

} // namespace drovana
