/*
 * Pops the dialog in and asks for an interstitial, then stops game time once the opening time is
 * over.
 */
#include "services/ads/RemoveBreakTimeVideoDialogListener.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "menus/dialogs/PopIn.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

constexpr float kOpeningTime = 0.6F; // seconds

} // namespace

void RemoveBreakTimeVideoDialogListener::onCreate() {
    popIn(*alertBoxBody, kOpeningTime);
    after(kOpeningTime, &RemoveBreakTimeVideoDialogListener::pauseGame);
    if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
}

void RemoveBreakTimeVideoDialogListener::pauseGame() {
    Time::setScale(0);
}

void RemoveBreakTimeVideoDialogListener::closeDialogButtonClicked() {
    node().root().destroy();
}

void RemoveBreakTimeVideoDialogListener::onDestroy() {
    // Resuming here, not in the button handler, also covers a dialog that is destroyed in some
    // other way.
    Time::setScale(1);
}

} // namespace drovana
