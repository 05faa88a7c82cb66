#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Keeps its node out of sight for a while, by its scale.
class ActivateAfterSeconds : public Component {
public:
    float delay = 0; // seconds of real time

private:
    void onStart() override { run(appearLater()); }

    Routine appearLater();
};

} // namespace drovana
