/*
 * Routes ad events to one of two analytics services and fills a list of entries from the remote
 * values. On start it asks for the service check and adds two JSON entries, whose defaults come
 * from the DeviceSettingsManager on the same node. FetchFireBase then races a fetch against a
 * timer, and whichever ends first raises OnRemoteConfigInitialized. Fetched values go into the
 * entries whose names contain their key, and each entry's listeners run as it is filled. The
 * entries must therefore be added before the fetch answers.
 */
#include "services/analytics/VoskAnalysisManager.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/Singleton.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Product.h"
#include "platform/services/Analytics.h"
#include "services/WhileAlive.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/DeviceSettingsManager.h"
#include "services/analytics/RemoteFetch.h"

namespace drovana {
namespace {

using Entry = VoskAnalysisManager::FirebaseRemoteData;

// In the order of AdType and of BannerAdTypes. The centred MREC has no event.
constexpr const char* kFullScreenEvents[] = {
    "ad_static",    "ad_interstitial", "ad_rewarded",    "ad_rewarded_interstitial",
    "ad_no_reward", "ad_app_open",     "ad_app_open_max"};
constexpr const char* kBannerEvents[] = {"ad_banner", "ad_adaptive_banner", "ad_native", nullptr};

constexpr const char* kRevenueKeyPrefix = "tROAS";
constexpr double kMicrosPerUnit = 1e6;
// This is 0.01 of a currency unit, as 10,000 / 1,000,000 shows.
constexpr std::int64_t kSmallestReport = 10'000; // micros

// Text that does not start with a number leaves the amount at 0. Rounding matters because a
// decimal such as 0.0075 has no exact double, and cutting it off could lose a micro.
std::int64_t toMicros(const std::string& decimal) {
    double amount = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), amount);
    return std::llround(amount * kMicrosPerUnit);
}

void logSuccess(const std::string& text) {
    Log::info("{}", AdConstants::Colorize(text, "green", true));
}

// Fills the one field that the entry's type selects. A NUMBER entry keeps its earlier number when
// the fetched value gives no integer.
void store(const RemoteValue& value, Entry& entry) {
    using enum Entry::DataType;
    switch (entry.type) {
        case NUMBER: entry.DefaultValue_Number = value.asInt().value_or(entry.DefaultValue_Number); break;
        case STRING: entry.DefaultValue_String = value.text; break;
        case BOOLEAN: entry.DefaultValue_Boolean = value.asBool(); break;
        case JSON: entry.DefaultValue_Json = value.text; break;
    }
}

} // namespace

// The error is logged but the null reference is still returned, so callers have to test it.
Ref<VoskAnalysisManager> VoskAnalysisManager::instance() {
    if (!Instance) {
        Log::error(
            "VoskAnalysisManager instance is null. Make sure the instance is initialized before accessing "
            "it.");
    }
    return Instance;
}

void VoskAnalysisManager::onCreate() {
    claimInstance(Instance, *this);
}

void VoskAnalysisManager::onStart() {
    firebaseAnalysis();
    SetupPluginRemoteData();
}

void VoskAnalysisManager::firebaseAnalysis() {
    Analytics::current().checkDependencies(whileAlive(*this, &VoskAnalysisManager::onServiceChecked));
}

void VoskAnalysisManager::onServiceChecked(bool available) {
    Analytics::current().collectCrashReports();
    if (available) {
        sendAnalytics = true;
        logSuccess("The analytics service is ready");
    } else {
        Log::warning("The analytics service is not available");
    }
    // Raised on both outcomes, so whoever waits for the check goes on without the service too.
    OnFirebaseInitialized.raise();
}

// Gives NONE without a log line while sending is off. FACEBOOK is returned as it is, and the
// callers have no branch for it, so nothing is sent.
VoskAnalysisManager::AnalyticsType VoskAnalysisManager::sink() const {
    if (!sendAnalytics) return AnalyticsType::NONE;
    if (analyticsType == AnalyticsType::NONE) Log::info("No analytics sent");
    return analyticsType;
}

void VoskAnalysisManager::AdAnalysis(AdController::AdType type) const {
    // The enum value is the index into the table, so a new ad type needs its event name at the
    // same position.
    AdAnalysis(kFullScreenEvents[static_cast<int>(type)]);
}

void VoskAnalysisManager::AdAnalysis(AdController::BannerAdTypes type) const {
    if (const char* event = kBannerEvents[static_cast<int>(type)]) AdAnalysis(event);
}

void VoskAnalysisManager::AdAnalysis(const std::string& adType) const {
    const AnalyticsType target = sink();
    if (target == AnalyticsType::ENGINE)
        Analytics::customEvent("Ads_Analysis", {{Product::version(), adType}});
    if (target == AnalyticsType::FIREBASE) Analytics::clientEvent(adType);
}

void VoskAnalysisManager::PaidAdAnalytics(std::string_view /*adString*/, const AdInfo& info) const {
    const AnalyticsType target = sink();
    if (target == AnalyticsType::FIREBASE) {
        Analytics::clientEvent("paid_ad_impressions_new", {{"ad_platform", AdNetwork::current().name()},
                                                           {"ad_source", info.networkName},
                                                           {"ad_unit_name", info.unitId},
                                                           {"ad_format", info.format},
                                                           {"value", info.revenue},
                                                           {"currency", "USD"}});
    } else if (target == AnalyticsType::ENGINE) {
        Analytics::customEvent("paid_ad_impressions", {{"valueMicros", info.revenue},
                                                       {"currency", AdNetwork::current().countryCode()},
                                                       {"precision", info.revenuePrecision},
                                                       {"network", info.networkName}});
    }
}

void VoskAnalysisManager::PaidAdAnalytics(const std::string& adString, const std::string& adapterName,
                                          const AdValue& value) const {
    const auto withDetails = [&](Analytics::Parameter amount) -> Analytics::Parameters {
        return {amount,
                {"currency", value.currencyCode},
                {"precision", value.precision},
                {"network", adapterName}};
    };
    const AnalyticsType target = sink();
    if (target == AnalyticsType::ENGINE) {
        Analytics::customEvent("paid_ad_impressions",
                               withDetails({"valueMicros", std::to_string(value.micros)}));
    } else if (target == AnalyticsType::FIREBASE) {
        // The sum is made in whole micros, so many tiny amounts add up without floating-point
        // drift.
        const std::int64_t micros = toMicros(getAdValue(adString)) + value.micros;
        const double total = static_cast<double>(micros) / kMicrosPerUnit;
        const bool isWorthSending = micros >= kSmallestReport;
        if (isWorthSending) Analytics::clientEvent("paid_ad_impressions_new", withDetails({"value", total}));
        // Six decimals hold a single micro, so the sum survives being kept as text between ads and
        // between runs.
        setAdValue(adString, isWorthSending ? "0" : fmt::format("{:.6f}", total));
    }
}

std::string VoskAnalysisManager::getAdValue(const std::string& name) {
    // The default "0" lets the first ad of a name start from an empty sum.
    return Preferences::getString(kRevenueKeyPrefix + name, "0");
}

void VoskAnalysisManager::setAdValue(const std::string& name, const std::string& value) {
    Preferences::setString(kRevenueKeyPrefix + name, value);
}

void VoskAnalysisManager::SetupPluginRemoteData() {
    const auto* manager = node().get<DeviceSettingsManager>();
    // Without the manager or its settings neither entry is added, and a later fetch has nothing to
    // fill for them.
    if (!manager || !manager->_adsSettings) return;

    const std::string settings = manager->_adsSettings->deviceSettings.toJson(DeviceSettings::Form::Record);
    addJsonEntry("Device_Settings", settings, &VoskAnalysisManager::OnFetchAdsSettings);
    Log::info("Defaul Device Json Settings {}", settings);

    const std::string models = manager->_adsSettings->lowEndDevices.toJson();
    addJsonEntry("LowEndDevices", models, &VoskAnalysisManager::OnFetchLowEndDevicesSettings);
    Log::info("Defaul Low End Json Settings {}", models);
}

void VoskAnalysisManager::addJsonEntry(std::string name, std::string json,
                                       void (VoskAnalysisManager::*listener)(const FirebaseRemoteData&)) {
    remote_Data.push_back(
        {.name = std::move(name), .type = Entry::DataType::JSON, .DefaultValue_Json = std::move(json)});
    // Subscribing after the push ties the listener to the entry in the list, which is the one that
    // OnRemoteDataFetched raises.
    remote_Data.back().onFetched.subscribe(*this, listener);
}

// A late answer is still read, but the ads have started without it.
void VoskAnalysisManager::FetchFireBase() {
    // The fetch and the timer share this flag, and both can outlast this call, hence the shared
    // pointer. Each call makes its own flag, so the timer of an earlier fetch cannot end the wait
    // of a later one.
    const auto isWaiting = std::make_shared<bool>(true);
    const RemoteFetch fetch{.owner = this,
                            .process = [this](const auto& values) { OnRemoteDataFetched(values); },
                            .ended = [this, isWaiting] { stopWaiting(*isWaiting); }};
    fetch.start();
    run(waitNoLonger(isWaiting));
}

Routine VoskAnalysisManager::waitNoLonger(std::shared_ptr<bool> isWaiting) {
    co_await realSeconds(kLongestWait);
    // If the fetch ended after 2 seconds, the flag is already false here and nothing more happens.
    // If it would take 8, the event is raised now, at 5, and not again when the values arrive.
    if (*isWaiting) Log::warning("The remote values are late, and the ads start without them");
    stopWaiting(*isWaiting);
}

void VoskAnalysisManager::stopWaiting(bool& isWaiting) {
    // The flag is cleared before the event is raised, so the second of the two callers finds it
    // false and does nothing.
    if (std::exchange(isWaiting, false)) OnRemoteConfigInitialized.raise();
}

// One key can fill several entries: "Device" is in both "Device_Settings" and "LowEndDevices". The
// listeners run inside the loop over `remote_Data`, so they must not add or remove entries, which
// would invalidate the loop's iterators.
void VoskAnalysisManager::OnRemoteDataFetched(const RemoteValueMap& values) {
    for (const auto& [key, value] : values) {
        for (Entry& entry : remote_Data) {
            if (!keyMatches(key, entry.name)) continue;
            readOrSkip(key, value, [&entry](const RemoteValue& fetched) {
                store(fetched, entry);
                entry.onFetched.raise(entry);
            });
        }
    }
    // The controller gets the whole map after the entries are filled, so it can rely on their new
    // values.
    if (AdController::instance) AdController::instance->OnFirebaseCompleteFetching(values);
    logSuccess("The custom values were fetched");
}

void VoskAnalysisManager::OnFetchAdsSettings(const FirebaseRemoteData& entry) {
    logSuccess("Android Ads Settings Fetched Sucessfully Data: " + Log::escaped(entry.DefaultValue_Json));
    // Needs the DeviceSettingsManager to be on this node still. SetupPluginRemoteData adds this
    // entry only after finding one there.
    node().get<DeviceSettingsManager>()->deviceSettingsJson = entry.DefaultValue_Json;
}

void VoskAnalysisManager::OnFetchLowEndDevicesSettings(const FirebaseRemoteData& entry) {
    // The fetched text is just logged here, and stays readable in the entry itself.
    logSuccess("Low End Devices Ads Settings Fetched Sucessfully Data: " +
               Log::escaped(entry.DefaultValue_Json));
}

} // namespace drovana
