#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "platform/WallClock.h"

namespace drovana {

class Label;
class MainMenuListener;

// The countdown on the main menu's locked challenge button. It counts down to the moment that ChallengeTime
// keeps, by the wall clock, so it also runs on while the menu is away.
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
    void onFrame() override;
    void onDisable() override;

    void show(float time);
    void finish();

    std::optional<Moment> opening;
};

} // namespace drovana
