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

void IOSRateMenuSupportManager::onFrame() {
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
    node().destroy();
}

// Not in the button's handler: the frame that follows it would pause the game again.
void IOSRateMenuSupportManager::onDestroy() {
    Time::setScale(1);
}

} // namespace drovana
