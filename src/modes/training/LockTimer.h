#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Label;
class MainMenuListener;

// The countdown on the main menu's locked challenge button. It is only a display, with stored seconds of its
// own: ChallengeTime decides when the ladder opens.
class LockTimer : public Component {
public:
    static constexpr const char* kKey = "TimeLeft";
    static constexpr float kFullTime = 3600; // seconds

    float timeLeft = 0; // seconds
    bool timerOn = false;
    Ref<Label> timerText;
    Ref<MainMenuListener> mainMenu;

private:
    void onEnable() override;
    void onDisable() override;

    Routine countDown();
    void show(float time);
};

} // namespace drovana
