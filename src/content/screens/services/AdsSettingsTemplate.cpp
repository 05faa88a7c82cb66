/*
 * Registers a template object that carries the AdsSettings component, filled in from constant
 * tables. One table allows every ad format, and two smaller ones serve low-end devices and the
 * limited-ads and low-memory cases. The same hardware limits are listed for any Android and any
 * iOS version, so a change to them reaches both platforms.
 */
#include "content/screens/services/ServiceScreens.h"
#include "engine/scene/Node.h"
#include "services/ads/AdsSettings.h"

namespace drovana {
namespace {

constexpr AdsControl kEverything{.AdDelay = 1,
                                 .banner = true,
                                 .adaptiveBanner = true,
                                 .native = true,
                                 .staticAd = true,
                                 .interstitialAd = true,
                                 .RewardedAd = true,
                                 .RewardedInterstitialAd = true};
// Fields not named in such a list keep the defaults that AdsControl declares, so the formats left
// out here depend on those.
constexpr AdsControl kNoMrec{.AdDelay = 1, .banner = true, .interstitialAd = true, .RewardedAd = true};
constexpr AdsControl kRewardedOnly{.AdDelay = 1, .RewardedAd = true};

// Ads are cut back on a device that is short of both memory and battery.
constexpr DeviceHardwareSettings kWeakHardware{.onLowMemorySettings = {.lowEndDevice = true},
                                               .onlowGraphicsMemorySettings = {.lowEndDevice = true},
                                               .threshold_BatteryLevel = 20,
                                               .onLowBatterySettings = {.limitAds = true}};

void buildAdsSettings(Node& root) {
    // The names must stay in the order in which the struct declares its fields, or C++ rejects the
    // list.
    root.add<AdsSettings>().deviceSettings = {.androidSettings = {{AndroidOS::Any, kWeakHardware}},
                                              .iosSettings = {{IOSOS::Any, kWeakHardware}},
                                              .allDevicesSettings = kEverything,
                                              .lowEndDeviceSettings = kNoMrec,
                                              .limitadsettings = kRewardedOnly,
                                              .lowMemorySettings = kRewardedOnly};
}

} // namespace

void addAdsSettings(Catalog& catalog) {
    catalog.addObject(kAdsSettingsTemplate, buildAdsSettings);
}

} // namespace drovana
