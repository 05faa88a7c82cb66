#pragma once

#include <cstdint>
#include <memory>

#include "services/ads/AdController.h"

namespace drovana {

// On the object tagged "UI": checks the analytics service, reports ad events, and fetches the remote
// values into its list of entries.
class VoskAnalysisManager : public Component {
public:
    // Where ad events go: ENGINE is the custom-event service, FIREBASE the client, and the others nowhere.
    enum class AnalyticsType { ENGINE, FIREBASE, FACEBOOK, NONE };

    struct FirebaseRemoteData {
        enum class DataType { NUMBER, STRING, BOOLEAN, JSON };

        std::string name;
        DataType type = DataType::NUMBER; // which of the four values a fetch fills
        int DefaultValue_Number = 0;
        std::string DefaultValue_String;
        bool DefaultValue_Boolean = false;
        std::string DefaultValue_Json;
        Event<const FirebaseRemoteData&> onFetched;
    };

    // A paid event of the mobile-ads service.
    struct AdValue {
        std::int64_t micros = 0;
        std::string currencyCode;
        std::string precision;
    };

    static inline Ref<VoskAnalysisManager> Instance;

    AnalyticsType analyticsType = AnalyticsType::ENGINE;
    bool sendAnalytics = true;
    std::vector<FirebaseRemoteData> remote_Data;

    // The longest that the ads wait for the remote values, whatever their time-out.
    static constexpr float kLongestWait = 5; // seconds of real time

    Event<> OnFirebaseInitialized;     // the service check has ended
    Event<> OnRemoteConfigInitialized; // a fetch has ended, whichever way, or has lasted the longest wait

    // As `Instance`, but logs an error when there is none.
    static Ref<VoskAnalysisManager> instance();

    // Starts the service check.
    void firebaseAnalysis();
    void FetchFireBase();

    void AdAnalysis(AdController::AdType type) const;
    void AdAnalysis(AdController::BannerAdTypes type) const;
    void AdAnalysis(const std::string& adType) const;
    void PaidAdAnalytics(std::string_view adString, const AdInfo& info) const;

    // For the client, revenue is gathered until it reaches a cent.
    void PaidAdAnalytics(const std::string& adString, const std::string& adapterName,
                         const AdValue& value) const;

    static std::string getAdValue(const std::string& name);
    static void setAdValue(const std::string& name, const std::string& value);

private:
    void onCreate() override;
    void onStart() override;
    void onServiceChecked(bool available);

    // Where an ad event is to go now.
    AnalyticsType sink() const;

    void SetupPluginRemoteData();
    void addJsonEntry(std::string name, std::string json,
                      void (VoskAnalysisManager::*listener)(const FirebaseRemoteData&));
    Routine waitNoLonger(std::shared_ptr<bool> isWaiting);
    void stopWaiting(bool& isWaiting);
    void OnRemoteDataFetched(const RemoteValueMap& values);
    void OnFetchAdsSettings(const FirebaseRemoteData& entry);
    void OnFetchLowEndDevicesSettings(const FirebaseRemoteData& entry);
};

} // namespace drovana
