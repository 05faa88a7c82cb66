/*
 * Decides which ads this device gets by comparing its system, memory, graphics memory and battery
 * with the rules of a settings document, and writes the result into the shared AdConstants.
 * ApplyDeviceSettings has to succeed in creating the live settings copy first, because the
 * low-memory, device-model and document-reading methods do nothing without it. A rule that fires
 * raises the low-end or limit-ads flag, and the switch set of each raised flag is then copied over
 * the current switches.
 */
#include "services/ads/DeviceSettingsManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "platform/Log.h"
#include "platform/services/Device.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsSettings.h"

namespace drovana {
namespace {

// GetAndroidOSName indexes this with the enum value minus one, so the entries must keep the order
// of AndroidOS after Any. Value 1 gives "5.0" and value 9 gives "10".
constexpr const char* kAndroidVersions[] = {"5.0", "5.1", "6.0", "7.0", "7.1", "8.0",
                                            "8.1", "9.0", "10",  "11",  "12"};
// Added to the IOSOS value, so value 1 stands for version 11.
constexpr int kIosVersionBeforeFirst = 10;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void announce(std::string_view news) {
    Log::info("========== {} =============", news);
}

// Leaves the adaptive banner and AdMob app-open switches alone. Only applyClassSet writes those,
// so the set for all devices does not change them.
void copyCommonSwitches(const AdsControl& set) {
    AdConstants::showBannerAd = set.banner;
    AdConstants::showNativeBannerAd = set.native;
    AdConstants::showStaticAd = set.staticAd;
    AdConstants::showInterstitialAd = set.interstitialAd;
    AdConstants::showRewardedAd = set.RewardedAd;
    AdConstants::showRewardedInterstitialAd = set.RewardedInterstitialAd;
    AdConstants::showApplovinAppOpen = set.ApplovinAppOpenAd;
    AdConstants::adDelay = set.AdDelay;
}

void applyClassSet(std::string_view name, const AdsControl& set) {
    announce(fmt::format("Applying {} Settings", name));
    copyCommonSwitches(set);
    AdConstants::showAdaptiveBannerAd = set.adaptiveBanner;
    AdConstants::showAdmobAppOpen = set.AdmobAppOpenAd;
}

} // namespace

void DeviceSettingsManager::ApplyDeviceSettings() {
    const Ref<Node> copy = instantiate(_adsSettingsPrefab, &node());
    if (!copy) return;
    _adsSettings = copy->get<AdsSettings>();
    if (deviceSettingsJson.empty()) {
        // The template's own record takes the same path through the parser as a fetched document,
        // and stays in deviceSettingsJson for a later call.
        deviceSettingsJson = _adsSettings->deviceSettings.toJson(DeviceSettings::Form::Record);
    }
    std::optional<DeviceSettings> document = DeviceSettings::fromJson(deviceSettingsJson);
    // On text that does not parse, the live copy keeps the template's settings, and the device
    // check is skipped, so AdConstants stays unchanged.
    if (!document) return;
    _adsSettings->deviceSettings = std::move(*document);
    CheckDevice();
}

void DeviceSettingsManager::CheckDevice() {
    DeviceSettings& settings = _adsSettings->deviceSettings;
    // Overrides the platform given in the document. ApplyDeviceModelSettings reads this value to
    // choose between the model and the system name.
    settings.platform = DeviceType::Android;
    const std::string system = Device::current().facts().operatingSystem;

    bool namedRuleFired = false;
    for (const AndroidDevice& rule : settings.androidSettings) {
        const std::string name = GetAndroidOSName(rule);
        // Rules for Any have an empty name and are left to the second loop. An empty name would
        // otherwise be found in every system string.
        if (name.empty() || !contains(system, name)) continue;
        announce(name + " Detected");
        // The compound assignment still calls testRule after an earlier rule has fired, so every
        // matching rule gets to raise its flags.
        namedRuleFired |= testRule(rule, name);
    }
    for (const AndroidDevice& rule : settings.androidSettings) {
        // Rules for Any are a fallback. They also run when a named rule matched the system but
        // found nothing low.
        if (!namedRuleFired && rule.os == AndroidOS::Any) testRule(rule, nameOf(rule.os));
    }

    if (!AdConstants::isLowEndDevice || !AdConstants::limitAds) ApplyAllAdsSettings();
    ShowReadOnlyProperties();
}

bool DeviceSettingsManager::testRule(const AndroidDevice& rule, std::string_view name) {
    struct Test {
        const char* resource;
        bool isLow;
        DeviceLowMemorySettings raises;
    };
    const Device::Facts device = Device::current().facts();
    const DeviceHardwareSettings& limits = rule.deviceHardware;
    // The threshold is a percentage and the battery level a fraction, so 20 becomes 0.2.
    const float lowBattery = static_cast<float>(limits.threshold_BatteryLevel) / 100;
    const Test tests[] = {
        {"Ram", device.systemMemory <= limits.threshold_SystemMemory, limits.onLowMemorySettings},
        {"Graphics", device.graphicsMemory <= limits.threshold_GraphicsMemory,
         limits.onlowGraphicsMemorySettings},
        {"Battery", device.batteryLevel <= lowBattery, limits.onLowBatterySettings},
    };
    for (const Test& test : tests) {
        if (!test.isLow) continue;
        announce(fmt::format("{} Has low {} than threshold", name, test.resource));
        // There is no early exit: a device low on both memory and battery gets the settings of
        // both.
        SetAdsControl(test.raises);
    }
    return std::ranges::any_of(tests, &Test::isLow);
}

void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& entry) {
    // An entry can raise these flags but not lower them, so what an earlier rule raised stays
    // raised.
    AdConstants::isLowEndDevice |= entry.lowEndDevice;
    AdConstants::limitAds |= entry.limitAds;
    const DeviceSettings& settings = _adsSettings->deviceSettings;
    // The flags are tested, not the entry, so a flag raised earlier applies its set again. When
    // both are up, the limit-ads set is copied last and wins.
    if (AdConstants::isLowEndDevice) applyClassSet("Low End", settings.lowEndDeviceSettings);
    if (AdConstants::limitAds) applyClassSet("limit Ads", settings.limitadsettings);
}

void DeviceSettingsManager::ApplyAllAdsSettings() {
    Log::info("applying all settings");
    copyCommonSwitches(_adsSettings->deviceSettings.allDevicesSettings);
    Log::info("applied all settings");
}

void DeviceSettingsManager::ShowReadOnlyProperties() const {
    const std::pair<const char*, bool> lines[] = {
        {"Is Low End", AdConstants::isLowEndDevice},
        {"Is Limit Ads", AdConstants::limitAds},
        {"Is Low Memory Ads", LowMemoryAdsSettings},
        {"Show Banner Ads", AdConstants::showBannerAd},
        {"show Native Banner Ad", AdConstants::showNativeBannerAd},
        {"Show Static Ad", AdConstants::showStaticAd},
        {"Show Interstitial Ad", AdConstants::showInterstitialAd},
        {"Show Rewarded Ad", AdConstants::showRewardedAd},
        {"Show Rewarded Interstitial Ad", AdConstants::showRewardedInterstitialAd},
        {"Show App Open Ad", AdConstants::showApplovinAppOpen},
    };
    std::string report;
    for (const auto& [label, isOn] : lines) report += fmt::format("{}: {}\n", label, isOn ? "True" : "False");
    Log::info(
        "<================ Current Ads Settings ================>\n{}<================ End ================>",
        report);
}

void DeviceSettingsManager::ApplyLowMemorySettings() {
    if (!_adsSettings) return;
    LowMemoryAdsSettings = true;
    applyClassSet("Low Memory Ads", _adsSettings->deviceSettings.lowMemorySettings);
}

void DeviceSettingsManager::ApplyDeviceModelSettings(std::string_view json) {
    const std::optional<LowEndDevices> lowendDevices = LowEndDevices::fromJson(json);
    if (!lowendDevices || !_adsSettings) return;
    const Device::Facts device = Device::current().facts();
    const bool isAndroid = _adsSettings->deviceSettings.platform == DeviceType::Android;
    const std::string& model = isAndroid ? device.model : device.operatingSystem;
    announce(fmt::format("Current Device: {}{}", Log::escaped(model), Log::escaped(json)));

    const auto namesModel = [&](const std::string& name) {
        // Both sides are upper-cased and a partial match is enough, so "sm-a10" matches
        // "SM-A105F". An empty name in the list would match every device.
        return contains(upperCase(model), upperCase(name));
    };
    if (std::ranges::none_of(lowendDevices->Devices, namesModel)) return;
    announce(Log::escaped(model) + " Falls in low End Devices");
    SetAdsControl({.lowEndDevice = true});
}

void DeviceSettingsManager::GetJsonText(std::string_view text) {
    std::optional<DeviceSettings> document = DeviceSettings::fromJson(text);
    if (!document || !_adsSettings) return;
    DeviceSettings& settings = _adsSettings->deviceSettings;
    // Documents written by SaveJson leave out the set for all devices, so the live one is carried
    // over before the copy is replaced.
    document->allDevicesSettings = settings.allDevicesSettings;
    settings = std::move(*document);
    // Calling front on an empty list is undefined, so this check must come before the log line.
    if (settings.androidSettings.empty()) return;
    Log::info("Device settings are: {}", nameOf(settings.androidSettings.front().os));
}

std::string DeviceSettingsManager::SaveJson(const DeviceSettings& settings) {
    return AdsSettings::SaveJson(settings, DeviceSettings::Form::DocumentWithoutAllDevices);
}

std::string DeviceSettingsManager::GetAndroidOSName(const AndroidDevice& rule) {
    if (rule.os == AndroidOS::Any) return {};
    return fmt::format("Android OS {}", kAndroidVersions[static_cast<int>(rule.os) - 1]);
}

std::string DeviceSettingsManager::GetIOSOSName(const IOSDevice& rule) {
    if (rule.os == IOSOS::Any) return {};
    const bool isTablet = contains(upperCase(Device::current().facts().operatingSystem), "IPADOS");
    // Value 3 gives "IOS 13" on a phone and "iPadOS 13" on a tablet.
    return fmt::format("{} {}", isTablet ? "iPadOS" : "IOS",
                       kIosVersionBeforeFirst + static_cast<int>(rule.os));
}

} // namespace drovana
