#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Makes its node pulse without end, also while the game is paused.
class ScalePopEffet : public Component {
public:
    float timeofEffect = 0.5F; // seconds each way

private:
    void onStart() override;
};

} // namespace drovana
