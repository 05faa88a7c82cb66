#pragma once

// The rules that sort devices into classes and the ads that each class may show, with their JSON form.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drovana {

enum class DeviceType { Android, Ios };

enum class AndroidOS {
    Any,
    Android_5_0,
    Android_5_1,
    Android_6_0,
    Android_7_0,
    Android_7_1,
    Android_8_0,
    Android_8_1,
    Android_9_0,
    Android_10,
    Android_11,
    Android_12
};

enum class IOSOS { Any, IOS_11, IOS_12, IOS_13, IOS_14, IOS_15, IOS_16 };

// One set of ad switches.
struct AdsControl {
    int AdDelay = 0; // seconds
    int firstAppOpenAdSession = 0;
    bool showAppOpenAfterEveryAd = false;
    bool banner = false;
    bool adaptiveBanner = false;
    bool native = false;
    bool staticAd = false;
    bool interstitialAd = false;
    bool RewardedAd = false;
    bool RewardedInterstitialAd = false;
    bool ApplovinAppOpenAd = false;
    bool AdmobAppOpenAd = false;
};

// The classes that a crossed threshold raises.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;
};

struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048; // MB
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512; // MB
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 0; // percent
    DeviceLowMemorySettings onLowBatterySettings;
};

template <class System>
struct DeviceRule {
    System os = System::Any;
    DeviceHardwareSettings deviceHardware;
};

using AndroidDevice = DeviceRule<AndroidOS>;
using IOSDevice = DeviceRule<IOSOS>;

struct DeviceSettings {
    enum class Form {
        Record,   // enums as numbers, and no battery threshold at the level of a rule
        Document, // as it is kept among the remote values
        DocumentWithoutAllDevices,
    };

    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;

    // Reads any form. Text that is no valid document is logged and gives nothing.
    static std::optional<DeviceSettings> fromJson(std::string_view text);
    std::string toJson(Form form) const;
};

// The names of device models that count as low-end.
struct LowEndDevices {
    std::vector<std::string> Devices{"Vivo 2007", "OPPO CPH1853"};

    static std::optional<LowEndDevices> fromJson(std::string_view text);
    std::string toJson() const;
};

std::string_view nameOf(AndroidOS os);

} // namespace drovana
