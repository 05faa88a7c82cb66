#pragma once

#include "engine/scene/Catalog.h"
#include "engine/scene/Component.h"
#include "platform/services/DeviceSettings.h"

namespace drovana {

class AdsSettings;

// Sorts this device into classes by the settings document, and copies the switch set of its class into
// AdConstants.
class DeviceSettingsManager : public Component {
public:
    TemplateName _adsSettingsPrefab;
    Ref<AdsSettings> _adsSettings;  // the live copy
    std::string deviceSettingsJson; // the fetched document; while it is empty the template's record applies

    void ApplyDeviceSettings();

    void ApplyLowMemorySettings();
    void ApplyDeviceModelSettings(std::string_view json);

    // Reads a document into the live copy, all but its set for all devices, and applies nothing.
    void GetJsonText(std::string_view text);

    // Leaves out the set for all devices.
    static std::string SaveJson(const DeviceSettings& settings);

    // The text that a rule looks for in the name of the operating system; empty for Any.
    static std::string GetAndroidOSName(const AndroidDevice& rule);
    static std::string GetIOSOSName(const IOSDevice& rule);

private:
    void CheckDevice();

    // True when the device is at or below one of the rule's thresholds.
    bool testRule(const AndroidDevice& rule, std::string_view name);

    void SetAdsControl(const DeviceLowMemorySettings& entry);
    void ApplyAllAdsSettings();
    void ShowReadOnlyProperties() const;

    bool LowMemoryAdsSettings = false;
};

} // namespace drovana
