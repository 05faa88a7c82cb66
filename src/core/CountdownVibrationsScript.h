#pragma once

#include "core/VibrationManager.h"

namespace drovana {

// Lets a countdown's animation tap out its beats.
class CountdownVibrationsScript : public Component {
public:
    void hitVibration() { VibrationManager::callVibration(VibrationManager::VibrationState::Soft); }
};

} // namespace drovana
