#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class Label;

// Counts down from the player's last touch or key, and opens the inactivity menu when it runs out.
class AdsAfterTimer : public Component {
public:
    static inline Ref<AdsAfterTimer> Instance;

    float DisplayAdAfterTimer = 30; // seconds of real time
    bool DontDestory_Onload = false;
    Ref<Node> ADswillAppearAfetTime; // holds the label, and shows in the last seconds
    Ref<Label> AdTimer;

    void ResetTimer();

private:
    void onCreate() override;
    void onLateFrame() override;

    Routine countDown();
    void countSecond();

    int InputCount = 0; // the first input only arms the countdown
    float timer = 0;    // seconds left
    bool isTimerRunning = false;
};

} // namespace drovana
