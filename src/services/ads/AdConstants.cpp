/*
 * Keeps the player's ad and rating switches and the session count in Preferences, and passes other
 * queries on to the device, the configuration and the heap.
 */
#include "services/ads/AdConstants.h"

#include <fmt/core.h>

#include "platform/Heap.h"
#include "platform/Preferences.h"
#include "platform/services/Configuration.h"
#include "platform/services/Device.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

constexpr const char* kAdsKey = "ADS_KEY";
constexpr const char* kRateKey = "RATE_KEY";
constexpr const char* kSessionKey = "GameSession";

bool isAllowed(const char* key) {
    return Preferences::isSet(key, true);
}

// Saves the switch, then hides the banner if a controller exists. HideBannerAd defaults to BANNER,
// so the MREC unit is left as it is.
void switchOffAndHideBanner(const char* key) {
    Preferences::saveInt(key, 0);
    if (AdController::instance) AdController::instance->HideBannerAd();
}

} // namespace

const std::string& AdConstants::packageName() {
    return Configuration::current().packageName;
}

bool AdConstants::shouldDisplayAds() {
    return isAllowed(kAdsKey);
}

void AdConstants::disableAds() {
    switchOffAndHideBanner(kAdsKey);
}

void AdConstants::EnableAds() {
    // Only sets the switch; no ad is shown from here.
    Preferences::saveInt(kAdsKey, 1);
}

bool AdConstants::shouldDisplayRateMenu() {
    return isAllowed(kRateKey);
}

void AdConstants::userHasRatedApp() {
    switchOffAndHideBanner(kRateKey);
}

bool AdConstants::shouldDisplayCPMenu() {
    return isAllowed("CP_Menu");
}

void AdConstants::CountGameSession() {
    Preferences::setInt(kSessionKey, Preferences::nextCount(kSessionKey));
}

bool AdConstants::CanShowFirstAppOpen() {
    // With firstAppOpenSession at 2, even counts pass: 1 leaves a remainder of 1 and gives false,
    // 2 leaves 0 and gives true.
    return Preferences::getInt(kSessionKey, 0) % firstAppOpenSession == 0;
}

bool AdConstants::GetInternetStatus() {
    return Device::current().isOnline();
}

void AdConstants::EnableGC() {
    Heap::enableAutomaticCollection();
    Heap::collect();
}

std::string AdConstants::Colorize(std::string_view text, std::string_view color, bool bold) {
    // The text goes in unchanged, so markup inside it stays markup.
    return fmt::format("<color={}>{}{}{}</color>", color, bold ? "<b>" : "", text, bold ? "</b>" : "");
}

} // namespace drovana
