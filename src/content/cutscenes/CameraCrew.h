#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace drovana {

// Takes its node's camera through a list of moving shots, with a cut between each and the next.
class CameraCrew : public Component {
public:
    struct View {
        vec3 eye;
        vec3 subject;
    };

    // The eye swings about the subject from the one view to the other.
    struct Shot {
        float length; // seconds
        View from;
        View to;
        float fieldOfView = 34;
    };

    // After the last shot it starts again at `repeatFrom`, or without that holds the last view.
    CameraCrew(std::vector<Shot> shots, std::optional<std::size_t> repeatFrom)
        : shots(std::move(shots)), repeatFrom(repeatFrom) {}

private:
    void onCreate() override { frameShot(); }
    void onFrame() override;

    void frameShot();

    std::vector<Shot> shots;
    std::optional<std::size_t> repeatFrom;
    std::size_t current = 0;
    float clock = 0; // seconds into the current shot
};

} // namespace drovana
