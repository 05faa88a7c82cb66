#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Turns the game's haptic requests into vibration, and gives a light tap on every touch. The sound switch
// has no say in it.
class VibrationManager : public Component {
public:
    enum class VibrationState {
        Selection,
        Success,
        Warning,
        Failure,
        Light,
        Medium,
        Heavy,
        Rigid,
        Soft,
        none
    };

    // The one created last.
    static inline Ref<VibrationManager> instance;

    // Does nothing while there is no manager.
    static void callVibration(VibrationState state);

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onFrame() override;
};

} // namespace drovana
