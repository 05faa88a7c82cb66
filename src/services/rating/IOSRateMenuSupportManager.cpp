#include "services/rating/IOSRateMenuSupportManager.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace drovana {
namespace {

constexpr float kTimerRate = 1.2F; // per second of real time

} // namespace

void IOSRateMenuSupportManager::onStart() {
    Time::setScale(0);
    showLoading(true);
}

// The frame of the button's press still runs, and must not pause the game again.
void IOSRateMenuSupportManager::onFrame() {
    if (node().isBeingDestroyed()) return;
    Time::setScale(0);
    if (timer >= 0) {
        timer -= kTimerRate * Time::kTickLength;
    } else {
        showLoading(false);
    }
}

void IOSRateMenuSupportManager::showLoading(bool isLoading) {
    txt_Loading->node().setActive(isLoading);
    txt_Ok->node().setActive(!isLoading);
}

void IOSRateMenuSupportManager::okButtonCLicked() {
    Time::setScale(1);
    node().destroy();
}

} // namespace drovana
