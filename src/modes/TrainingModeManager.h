#pragma once

#include "engine/scene/PerRun.h"

namespace drovana {

// Says what kind of training is running. Anything but CHALLENGES is the tutorial.
struct TrainingModeManager {
    enum class TraingMode { NULL_, BASICS, CHALLENGES };

    static inline TraingMode mode = TraingMode::NULL_;
    static inline const PerRun perRun{mode};
};

} // namespace drovana
