#include "modes/training/LockTimer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "menus/home/MainMenuListener.h"
#include "modes/training/ChallengeTime.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace drovana {

void LockTimer::onEnable() {
    timerOn = true;
    opening = ChallengeTime::openingMoment();
}

// The ladder is still locked at the moment itself, and opens just after it.
void LockTimer::onFrame() {
    if (!timerOn) return;
    if (opening) {
        timeLeft = static_cast<float>(std::max(0.0, WallClock::now().secondsUntil(*opening)));
        show(timeLeft);
    }
    if (!opening || (timeLeft == 0 && ChallengeTime::GetCompareTime() == 1)) finish();
}

void LockTimer::onDisable() {
    Preferences::setFloat(kKey, timeLeft);
}

void LockTimer::finish() {
    Log::info("Time Over!");
    timerOn = false;
    timeLeft = 0;
    mainMenu->UnlockChallengesFromTimer();
    node().parent()->setActive(false);
}

// Minutes and whole seconds, rounded up as a countdown reads.
void LockTimer::show(float time) {
    const float seconds = std::ceil(time);
    timerText->text = fmt::format("{:02.0f} : {:02.0f}", std::floor(seconds / 60), std::fmod(seconds, 60.0F));
}

} // namespace drovana
