#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class InGameState;

// Pulses the round-break timer and ticks once a second while it shows.
class ExtraTimerHud : public Component {
public:
    int timer = 0; // ticks done

    // False after the last tick.
    bool playVibrationEffect();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Routine tickEverySecond();

    Ref<InGameState> inGame;
    vec3 fullScale{1};
};

} // namespace drovana
