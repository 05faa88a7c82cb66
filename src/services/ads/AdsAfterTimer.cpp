/*
 * Opens the inactivity menu when the player has been idle long enough. The frame handler watches
 * for input and starts or stops a countdown routine, which spends the shared timer second by
 * second and then creates the menu.
 */
#include "services/ads/AdsAfterTimer.h"

#include "core/DataHandler.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "services/ads/AdConstants.h"
#include "services/ads/MRECMenu.h"

namespace drovana {
namespace {

constexpr float kWarnBelow = 6; // seconds

bool isPlayerActive() {
    return !Input::fingers().empty() || !Input::touches().empty() || Input::isAnyKeyDown();
}

} // namespace

void AdsAfterTimer::onCreate() {
    if (DontDestory_Onload) node().keepAcrossScenes();
    Instance = this;
    ResetTimer();
}

void AdsAfterTimer::ResetTimer() {
    timer = DisplayAdAfterTimer;
    ADswillAppearAfetTime->setActive(false);
}

void AdsAfterTimer::onLateFrame() {
    const bool isActive = isPlayerActive();
    // After the first input, an idle frame matters only while no countdown runs, which keeps it to
    // one routine at a time.
    const bool hasNews = isActive || (InputCount > 0 && !isTimerRunning);
    if (!hasNews || !AdConstants::shouldDisplayAds()) return;

    if (InputCount == 0) {
        ++InputCount;
    } else if (isActive) {
        if (std::exchange(isTimerRunning, false)) stopRoutines();
        ResetTimer();
    } else {
        isTimerRunning = true;
        run(countDown());
    }
}

Routine AdsAfterTimer::countDown() {
    co_await realSeconds(1);
    // With 30 seconds set, the label starts at 29, the warning shows from 5, and the menu opens
    // after about 31 seconds.
    while (AdConstants::shouldDisplayAds() && timer > 0) {
        countSecond();
        co_await realSeconds(1);
    }
    isTimerRunning = false;
    ResetTimer();
    if (AdConstants::shouldDisplayAds() && AdConstants::GetInternetStatus() && !MRECMenu::isMrecMenuVisible) {
        instantiate(DataHandler::instance->MRECMenu);
    }
}

void AdsAfterTimer::countSecond() {
    const bool mayOpen = MRECMenu::canShowMRECMenu && !MRECMenu::isMrecMenuVisible;
    // While the menu may not open, the timer is held at its full value.
    timer = mayOpen ? timer - 1 : DisplayAdAfterTimer;
    AdTimer->text = "AD IN " + toText(static_cast<int>(timer));
    ADswillAppearAfetTime->setActive(timer < kWarnBelow);
}

} // namespace drovana
