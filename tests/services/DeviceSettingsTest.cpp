/*
 * Sorts scripted devices into low-end and ad-limited classes by JSON rules and checks which set of
 * ad switches results. The helper apply resets the switches, hands the manager a document and runs
 * it against the device's fixed facts. An empty document makes the manager use the built-in
 * record, which comes from the Settings template in the catalog. The sets carry different delays,
 * so adDelay tells which one was applied.
 */
#include <gmock/gmock.h>

#include "engine/scene/PerRun.h"
#include "platform/LogListener.h"
#include "platform/builtin/ScriptedDevice.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/DeviceSettingsManager.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

// Each switch set is told apart by its delay.
constexpr int kUntouched = 1;
constexpr int kAllDevices = 10;
constexpr int kLimited = 30;

// The second rule gives no memory thresholds and has its battery threshold inside deviceHardware,
// where it is not read, so the defaults hold for it: 2048, 512 and 20 percent. The first rule
// names its own 3000, 0 and 50.
constexpr const char* kDocument = R"({
  "platform": "Ios",
  "androidSettings": [
    {"os": "Android_8_1", "threshold_BatteryLevel": 50, "deviceHardware": {
      "threshold_SystemMemory": 3000, "onLowMemorySettings": {"lowEndDevice": true, "limitAds": true},
      "threshold_GraphicsMemory": 0, "onlowGraphicsMemorySettings": {},
      "onLowBatterySettings": {"limitAds": true}}},
    {"os": 0, "deviceHardware": {
      "onLowMemorySettings": {"lowEndDevice": true}, "onlowGraphicsMemorySettings": {"lowEndDevice": true},
      "threshold_BatteryLevel": 99, "onLowBatterySettings": {"limitAds": true}}}],
  "iosSettings": [],
  "lowMemorySettings": {},
  "allDevicesSettings": {"AdDelay": 10, "banner": true},
  "lowEndDeviceSettings": {"AdDelay": 20},
  "limitadsettings": {"AdDelay": 30}})";

Catalog withSettingsTemplate() {
    Catalog catalog;
    catalog.addObject("Settings", [](Node& root) {
        DeviceSettings& settings = root.add<AdsSettings>().deviceSettings;
        settings = DeviceSettings::fromJson(kDocument).value();
    });
    return catalog;
}

class DeviceClasses : public EngineTest {
protected:
    // The body may use manager, since members are initialized before it runs; device is declared
    // first and so is ready before the manager and outlives that reference.
    DeviceClasses() : EngineTest(withSettingsTemplate()) { manager._adsSettingsPrefab = "Settings"; }

    void apply(const std::string& document) {
        // Without the reset, switches set by an earlier document would still stand and hide one
        // that changes nothing.
        PerRun::resetAll();
        manager.deviceSettingsJson = document;
        manager.ApplyDeviceSettings();
    }

    ScriptedDevice device;
    DeviceSettingsManager& manager = createNode("UI").add<DeviceSettingsManager>();
};

TEST_F(DeviceClasses, RulesSortDevicesAndOnlyBothClassesTogetherLimitTheAds) {
    struct Case {
        const char* why;
        Device::Facts facts;
        bool lowEnd;
        bool limited;
        int delay;
    };
    // Thresholds are inclusive: 2048 of memory is low-end and 2049 is not. The battery is a
    // fraction set against a percentage, so 0.2 meets 20. In the last case 0.5 meets the named
    // rule's 50, and graphics of 512, low-end under the general rule, then no longer counts.
    const Case cases[] = {
        {"strong", {"Android OS 13", "", 2049, 513, 0.21F}, false, false, kAllDevices},
        {"memory at the threshold", {"Android OS 13", "", 2048, 513, 1}, true, false, kAllDevices},
        {"graphics at the threshold", {"Linux 6.1", "", 8000, 512, 1}, true, false, kAllDevices},
        {"battery at the default threshold",
         {"Android OS 13", "", 8000, 513, 0.2F},
         false,
         true,
         kAllDevices},
        {"both", {"Android OS 13", "", 2048, 513, 0.2F}, true, true, kLimited},
        {"a named rule", {"Android OS 8.1 / API-27", "", 3000, 513, 1}, true, true, kLimited},
        {"another version", {"Android OS 8.0", "", 3000, 513, 0.5F}, false, false, kAllDevices},
        {"a quiet named rule lets Any run", {"Android OS 8.1", "", 8000, 512, 1}, true, false, kAllDevices},
        {"a named rule that fires stops Any",
         {"Android OS 8.1", "", 8000, 512, 0.5F},
         false,
         true,
         kAllDevices},
    };
    for (const auto& [why, facts, lowEnd, limited, delay] : cases) {
        SCOPED_TRACE(why);
        device.fixedFacts = facts;
        apply(kDocument);
        EXPECT_EQ(AdConstants::isLowEndDevice, lowEnd);
        EXPECT_EQ(AdConstants::limitAds, limited);
        EXPECT_EQ(AdConstants::adDelay, delay);
        EXPECT_EQ(AdConstants::showBannerAd, delay == kAllDevices);
    }
}

TEST_F(DeviceClasses, TheBuiltInRecordLosesItsBatteryThresholdsButASavedDocumentKeepsThem) {
    device.fixedFacts = {"Android OS 8.1", "", 8000, 2000, 0.4F};
    // The battery at 0.4 lies between the default 20 percent and the document's 50, so limitAds
    // tells which threshold was used.
    apply("");
    EXPECT_FALSE(AdConstants::limitAds);
    EXPECT_EQ(AdConstants::adDelay, kAllDevices);

    const DeviceSettings settings = DeviceSettings::fromJson(kDocument).value();
    apply(AdsSettings::SaveJson(settings));
    EXPECT_TRUE(AdConstants::limitAds);
    EXPECT_TRUE(AdConstants::showBannerAd);

    apply(DeviceSettingsManager::SaveJson(settings));
    EXPECT_FALSE(AdConstants::showBannerAd) << "that form has no set for all devices";
}

TEST_F(DeviceClasses, ADocumentThatCannotBeReadLeavesTheSwitchesAlone) {
    for (const char* document :
         {"{", "null", "[]", R"({"platform": "Desk"})", R"({"platform": 2})",
          R"({"androidSettings": [{"os": -1}]})", R"({"androidSettings": [null]})",
          R"({"allDevicesSettings": {"AdDelay": 1e12}})", R"({"limitadsettings": 3})"}) {
        apply(document);
        // A single bad value, such as the 3 in place of a switch set, rejects the whole document:
        // nothing is applied in part.
        EXPECT_EQ(AdConstants::adDelay, kUntouched) << document;
        EXPECT_TRUE(AdConstants::showRewardedAd) << document;
    }
}

TEST_F(DeviceClasses, MissingBlocksAreLoggedAndReadAsTheirDefaults) {
    std::string log;
    const LogListener listener([&](const std::string& line) { log += line; });
    // Memory, graphics and battery are all below the default thresholds, yet the device is not
    // low-end, because the defaults of the missing block do not mark it so.
    device.fixedFacts = {"Android OS 10", "", 1000, 100, 0};
    apply(R"({"androidSettings": [{"os": "Android_10"}], "allDevicesSettings": {"AdDelay": 10}})");
    EXPECT_FALSE(AdConstants::isLowEndDevice);
    EXPECT_EQ(AdConstants::adDelay, kAllDevices);
    EXPECT_THAT(log, testing::HasSubstr("no block \"deviceHardware\""));
}

TEST_F(DeviceClasses, AListedModelIsLowEndWhateverItsLetterCase) {
    device.fixedFacts.model = "acme pocket 2 XL";
    apply(kDocument);
    // A listed name may be just a part of the model: Acme Pocket 2 matches acme pocket 2 XL, while
    // Acme Pocket 3 does not.
    manager.ApplyDeviceModelSettings(R"({"Devices": ["Acme Pocket 3"]})");
    EXPECT_FALSE(AdConstants::isLowEndDevice);
    manager.ApplyDeviceModelSettings(R"({"Devices": ["Acme Pocket 3", "Acme Pocket 2"]})");
    EXPECT_TRUE(AdConstants::isLowEndDevice);
}

} // namespace
} // namespace drovana
