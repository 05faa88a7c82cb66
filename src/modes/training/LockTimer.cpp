#include "modes/training/LockTimer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "menus/home/MainMenuListener.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr float kTimeAway = 100; // seconds taken off at each visit, since it stands still while hidden

} // namespace

void LockTimer::onEnable() {
    timerOn = true;
    timeLeft = Preferences::getFloat(kKey, kFullTime) - kTimeAway;
    show(std::max(timeLeft, 0.0F));
    run(countDown());
}

void LockTimer::onDisable() {
    Preferences::setFloat(kKey, timeLeft);
}

Routine LockTimer::countDown() {
    co_await seconds(1);
    while (timeLeft > 0) {
        show(timeLeft--);
        co_await seconds(1);
    }
    Log::info("Time Over!");
    timerOn = false;
    timeLeft = 0;
    mainMenu->UnlockChallengesFromTimer();
    node().parent()->setActive(false);
}

void LockTimer::show(float time) {
    timerText->text =
        fmt::format("{:02.0f} : {:02.0f}", std::floor(time / 60), std::floor(std::fmod(time, 60.0F)));
}

} // namespace drovana
