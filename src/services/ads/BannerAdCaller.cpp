/*
 * Shows or hides the banners as its panel opens, and hides the native one again when the panel is
 * destroyed.
 */
#include "services/ads/BannerAdCaller.h"

#include "menus/home/SettingsMenuListener.h"
#include "services/ads/AdController.h"

namespace drovana {

void BannerAdCaller::onEnable() {
    const Ref<AdController> ads = AdController::instance;
    if (!ads) return;
    if (shouldbannerAd) ads->ShowBannerAd();
    if (!shouldNativeAd) {
        ads->hideNativeBannerAd();
    } else if (!SettingsMenuListener::alertFromSettingsMenu) {
        ads->showNativeBannerAd();
    }
}

void BannerAdCaller::onDestroy() {
    // The flag is consumed only by a panel with shouldNativeAd set; others leave it standing.
    if (!shouldNativeAd || std::exchange(SettingsMenuListener::alertFromSettingsMenu, false)) return;
    if (AdController::instance) AdController::instance->hideNativeBannerAd();
}

} // namespace drovana
