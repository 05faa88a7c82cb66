/*
 * Freezes the game while the inactivity menu is open and swaps the native banner for a centred
 * one. Enabling saves the time scale; the continue button or disabling restores it. The static
 * visible flag makes AdsAfterTimer hold its countdown meanwhile.
 */
#include "services/ads/MRECMenu.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "services/ads/AdController.h"
#include "services/analytics/FirebaseAnalysisManager.h"

namespace drovana {
namespace {

void reportOnce(FirebaseAnalysisManager::State state) {
    const auto& analytics = FirebaseAnalysisManager::instance;
    if (analytics)
        analytics->ShowAnalytics("n_RemoveAds_Idle", "state", FirebaseAnalysisManager::nameOf(state), true);
}

} // namespace

void MRECMenu::onEnable() {
    timeScaleFound = Time::scale();
    Time::setScale(0);
    isMrecMenuVisible = true;
}

void MRECMenu::onStart() {
    reportOnce(FirebaseAnalysisManager::State::shown);
    if (!AdController::instance) return;
    AdController::instance->hideNativeBannerAd();
    AdController::instance->showCenteredNativeBannerAd();
}

void MRECMenu::GameOnClicked() {
    reportOnce(FirebaseAnalysisManager::State::closed);
    restoreTimeScale();
    node().destroy();
}

// A scene load may take the menu away, and must not leave the next scene frozen.
void MRECMenu::onDisable() {
    restoreTimeScale();
    isMrecMenuVisible = false;
    if (AdController::instance) AdController::instance->hideCenteredNativeBannerAd();
}

// Resetting the saved value makes a second call do nothing, so onDisable cannot overwrite a scale
// set after GameOnClicked.
void MRECMenu::restoreTimeScale() {
    if (timeScaleFound) Time::setScale(*timeScaleFound);
    timeScaleFound.reset();
}

} // namespace drovana
