/*
 * Turns the device rules and the list of low-end models into JSON and back. The forEachKey
 * overloads pair the keys of a record with its fields, and both directions walk through them:
 * parse hands the document to Reader, which descends into nested blocks, while write builds the
 * same tree from the fields. A new field therefore needs one visit line to be both read and
 * written. A fault anywhere in a document is thrown as an exception, which parse turns into a log
 * line and an empty result.
 */
#include "platform/services/DeviceSettings.h"

#include <algorithm>
#include <limits>
#include <span>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace drovana {
namespace {

// Only the writer keeps its keys in order: an ordered object copies its values as it grows, and that copy
// would overflow the stack on a deeply nested document from outside.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using Form = DeviceSettings::Form;
using Names = std::span<const std::string_view>;

constexpr int kDefaultBatteryThreshold = 20; // percent
constexpr const char* kBatteryKey = "threshold_BatteryLevel";

// The position in a table is the value of the enumerator, so the order must match the enums in the
// header: Android_10 has index 9 in both.
constexpr std::string_view kPlatformNames[] = {"Android", "Ios"};
constexpr std::string_view kAndroidNames[] = {"Any",         "Android_5_0", "Android_5_1", "Android_6_0",
                                              "Android_7_0", "Android_7_1", "Android_8_0", "Android_8_1",
                                              "Android_9_0", "Android_10",  "Android_11",  "Android_12"};
constexpr std::string_view kIosNames[] = {"Any", "IOS_11", "IOS_12", "IOS_13", "IOS_14", "IOS_15", "IOS_16"};

// The argument picks the table by its type alone. Its value is not read, so a field that is about
// to be overwritten will do.
Names namesOf(DeviceType) {
    return kPlatformNames;
}
Names namesOf(AndroidOS) {
    return kAndroidNames;
}
Names namesOf(IOSOS) {
    return kIosNames;
}

// Each record lists its keys once, in document order, for the reader and the writer alike.
void forEachKey(AdsControl& set, auto& visit) {
    visit("AdDelay", set.AdDelay);
    visit("firstAppOpenAdSession", set.firstAppOpenAdSession);
    visit("showAppOpenAfterEveryAd", set.showAppOpenAfterEveryAd);
    visit("banner", set.banner);
    visit("adaptiveBanner", set.adaptiveBanner);
    visit("native", set.native);
    visit("staticAd", set.staticAd);
    visit("interstitialAd", set.interstitialAd);
    visit("RewardedAd", set.RewardedAd);
    visit("RewardedInterstitialAd", set.RewardedInterstitialAd);
    visit("ApplovinAppOpenAd", set.ApplovinAppOpenAd);
    visit("AdmobAppOpenAd", set.AdmobAppOpenAd);
}

void forEachKey(DeviceLowMemorySettings& classes, auto& visit) {
    visit("lowEndDevice", classes.lowEndDevice);
    visit("limitAds", classes.limitAds);
}

void forEachKey(DeviceHardwareSettings& hardware, auto& visit) {
    visit("threshold_SystemMemory", hardware.threshold_SystemMemory);
    visit("onLowMemorySettings", hardware.onLowMemorySettings);
    visit("threshold_GraphicsMemory", hardware.threshold_GraphicsMemory);
    // Keys are matched by exact spelling, lower-case l included. A changed letter would make the
    // block look absent and leave its defaults in place.
    visit("onlowGraphicsMemorySettings", hardware.onlowGraphicsMemorySettings);
    visit(kBatteryKey, hardware.threshold_BatteryLevel);
    visit("onLowBatterySettings", hardware.onLowBatterySettings);
}

template <class System>
void forEachKey(DeviceRule<System>& rule, auto& visit) {
    visit("os", rule.os);
    visit("deviceHardware", rule.deviceHardware);
}

void forEachKey(DeviceSettings& settings, auto& visit) {
    visit("platform", settings.platform);
    visit("androidSettings", settings.androidSettings);
    visit("iosSettings", settings.iosSettings);
    visit("allDevicesSettings", settings.allDevicesSettings);
    visit("lowEndDeviceSettings", settings.lowEndDeviceSettings);
    visit("limitadsettings", settings.limitadsettings);
    visit("lowMemorySettings", settings.lowMemorySettings);
}

void forEachKey(LowEndDevices& list, auto& visit) {
    visit("Devices", list.Devices);
}

// Holds for vectors alone. A std::string has a value_type too, but it is no vector of char and so
// is not taken for a list.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept Rule = std::same_as<T, AndroidDevice> || std::same_as<T, IOSDevice>;

// Fills a record from a JSON object. An absent key keeps its default, and a value of the wrong kind throws.
struct Reader {
    const Json& object;

    template <class T>
    void operator()(const char* key, T& field) const {
        const auto found = object.find(key);
        // A null counts as absent. The warning is for class types, so a missing number, switch or
        // enum keeps its default silently.
        if (found != object.end() && !found->is_null()) {
            read(*found, field);
        } else if constexpr (std::is_class_v<T>) {
            Log::warning("The device settings have no block \"{}\", so it keeps its defaults", key);
        }
    }

    static void require(bool holds, const char* fault) {
        if (!holds) throw std::invalid_argument(fault);
    }

    static void read(const Json& json, bool& flag) { json.get_to(flag); }
    static void read(const Json& json, std::string& text) { json.get_to(text); }

    static void read(const Json& json, int& number) {
        // Reading a double first refuses true and false, which the library would accept for an
        // int. The range must be checked before the conversion, which does not check it:
        // 3000000000 throws here, while 20.9 passes and becomes 20.
        require(std::abs(json.get<double>()) <= std::numeric_limits<int>::max(), "a number is too large");
        json.get_to(number);
    }

    template <class T>
    static void read(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(indexIn(namesOf(value), json));
        } else if constexpr (List<T>) {
            require(json.is_array(), "a list is not an array");
            // The document's list replaces the default entries instead of adding to them, and an
            // empty array leaves the list empty. A null item throws, unlike a null under a key.
            value.clear();
            for (const Json& item : json) read(item, value.emplace_back());
        } else {
            require(json.is_object(), "a block is not an object");
            const Reader reader{json};
            forEachKey(value, reader);
            if constexpr (Rule<T>) {
                // The key beside deviceHardware decides the threshold. With 35 inside the block
                // and 15 beside it the result is 15, and with nothing beside it 20, so this must
                // run after forEachKey has filled the block.
                value.deviceHardware.threshold_BatteryLevel = kDefaultBatteryThreshold;
                reader(kBatteryKey, value.deviceHardware.threshold_BatteryLevel);
            }
        }
    }

    // Accepts an enum as a number or a name: for iOS, 3 and "IOS_13" both give 3. An unknown name
    // makes find return the end, so the index equals the size and fails the same check as a number
    // that is too large. A negative number or a fraction is not unsigned, so it is read as a
    // string and throws.
    static std::size_t indexIn(Names names, const Json& json) {
        const std::size_t index = json.is_number_unsigned()
                                      ? json.get<std::size_t>()
                                      : std::ranges::find(names, json.get<std::string>()) - names.begin();
        require(index < names.size(), "a platform or system is unknown");
        return index;
    }
};

// Works on its own copy because forEachKey wants a reference that it may write through, while the
// callers are const.
template <class T>
OrderedJson write(T value, Form form) {
    if constexpr (std::is_enum_v<T>) {
        const auto index = static_cast<std::size_t>(value);
        return form == Form::Record ? OrderedJson(index) : OrderedJson(namesOf(value)[index]);
    } else if constexpr (List<T>) {
        OrderedJson list = OrderedJson::array();
        for (const auto& item : value) list.push_back(write(item, form));
        return list;
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else {
        OrderedJson object;
        const auto writeKey = [&](const char* key, const auto& field) { object[key] = write(field, form); };
        forEachKey(value, writeKey);
        if constexpr (Rule<T>) {
            // Repeats the threshold next to deviceHardware, where Reader looks for it. The one
            // inside the block is written in every form.
            if (form != Form::Record) object[kBatteryKey] = value.deviceHardware.threshold_BatteryLevel;
        }
        return object;
    }
}

// The record leaves the try block only when it is complete, so a fault halfway through never hands
// out a partly filled one.
template <class Record>
std::optional<Record> parse(std::string_view text, std::string_view what) {
    try {
        Record record;
        Reader::read(Json::parse(text), record);
        return record;
    } catch (const std::exception& error) {
        // The library's message can quote the document, so it is escaped before it is logged.
        Log::warning("The {} cannot be read: {}", what, Log::escaped(error.what()));
        return std::nullopt;
    }
}

} // namespace

std::optional<DeviceSettings> DeviceSettings::fromJson(std::string_view text) {
    return parse<DeviceSettings>(text, "device settings");
}

std::string DeviceSettings::toJson(Form form) const {
    OrderedJson document = write(*this, form);
    // The block is written and then removed, so write needs no case of its own for this form.
    if (form == Form::DocumentWithoutAllDevices) document.erase("allDevicesSettings");
    return document.dump();
}

std::optional<LowEndDevices> LowEndDevices::fromJson(std::string_view text) {
    return parse<LowEndDevices>(text, "low-end devices");
}

std::string LowEndDevices::toJson() const {
    // The list holds neither enums nor rules, so every form would give the same text.
    return write(*this, Form::Record).dump();
}

std::string_view nameOf(AndroidOS os) {
    // The index is not checked, so the value must be a declared enumerator.
    return kAndroidNames[static_cast<std::size_t>(os)];
}

} // namespace drovana
