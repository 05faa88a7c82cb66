#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Counts its node's Label up from 0, by one a frame.
class NGUICountingLabelScript : public Component {
public:
    int endingValue = 0;
    bool endingAnimation = false; // a bounce on arriving

private:
    void onStart() override { show(); }
    void onFrame() override;

    void show();

    int count = 0;
};

} // namespace drovana
