#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Prepares the arena for training and challenges: no opponents, and a fixed strength for the user's team.
class TrainingMatchSettings : public Component {
    void onStart() override;
};

} // namespace drovana
