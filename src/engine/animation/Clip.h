#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"

namespace drovana {

// A movement of a skeleton.
struct Clip {
    // Two or more postures, evenly spaced from the clip's start to its end.
    struct Take {
        float pace = 0; // units a second along the figure's forward
        std::vector<Posture> frames;
    };

    struct Cue {
        float time = 0; // seconds
        std::string event;
    };

    std::string name;
    float length = 1;   // seconds
    bool loops = false; // otherwise it holds its last frame

    // By rising pace. A figure blends the two that are nearest to its real speed, so its feet do not skate.
    std::vector<Take> takes;

    std::vector<Cue> cues; // by rising time
};

using ClipPtr = std::shared_ptr<const Clip>;

} // namespace drovana
