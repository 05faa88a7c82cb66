/*
 * Starts the ad SDK, routes requests for ads to the full-screen units and handles what the events
 * of all units have in common. StartAdController applies the device settings and starts the
 * network, whose answer arrives in onSdkInitialized and sets up the four units. From then on the
 * units report their events to follow, which logs them, retries failed loads and passes revenue to
 * the analytics.
 */
#include "services/ads/AdController.h"

#include <algorithm>

#include "core/Singleton.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"
#include "platform/services/Device.h"
#include "services/WhileAlive.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsIds.h"
#include "services/ads/DeviceSettingsManager.h"
#include "services/analytics/VoskAnalysisManager.h"
#include "services/rating/InappReviewManager.h"

namespace drovana {
namespace {

// The limit makes the longest wait 1 << 6 = 64 seconds and keeps the shift within an int, however
// long the failures go on.
constexpr int kMostRetryDoublings = 6;

// Seconds: 2, 4, 8, 16, 32, and then 64 for ever.
float retryDelay(int failuresInARow) {
    return static_cast<float>(1 << std::min(kMostRetryDoublings, failuresInARow));
}

std::string describe(const AdEvent& event) {
    switch (event.kind) {
        case AdEvent::Kind::Loaded: return "loaded";
        case AdEvent::Kind::LoadFailed:
            return "failed to load with error code: " + Log::escaped(event.errorCode);
        case AdEvent::Kind::Displayed: return "displayed";
        case AdEvent::Kind::DisplayFailed:
            return "failed to display with error code: " + Log::escaped(event.errorCode);
        case AdEvent::Kind::Clicked: return "clicked";
        case AdEvent::Kind::RewardReceived: return "received reward";
        case AdEvent::Kind::RevenuePaid: return "revenue paid";
        case AdEvent::Kind::Hidden: return "dismissed";
    }
    // Reached only by a value outside the enum. Without a default case, the compiler can warn when
    // a new kind is not handled.
    return {};
}

} // namespace

Ref<AdController> AdController::Instance() {
    if (!instance) {
        Log::error(
            "AdController instance is null. Make sure the instance is initialized before accessing it.");
    }
    return instance;
}

void AdController::onCreate() {
    if (claimInstance(instance, *this) && keepsAcrossScenes) node().keepAcrossScenes();
    AdConstants::CountGameSession();
}

void AdController::StartAdController() {
    Device::current().keepScreenAwake();
    iapInstance = node().get<InappReviewManager>();
    if (!iapInstance) iapInstance = node().add<InappReviewManager>();
    // The settings set the AdConstants flags that the units check when they are set up, so they
    // are applied before the network starts.
    if (auto* settings = node().get<DeviceSettingsManager>()) settings->ApplyDeviceSettings();
    // The answer may come after this component has gone; whileAlive then drops it.
    AdNetwork::current().start(AdsIds::SDKKey(), whileAlive(*this, &AdController::onSdkInitialized));
}

void AdController::onSdkInitialized() {
    // Must be set first: the readiness checks of the units ask for it, and the banner set-up would
    // return at once without it.
    isSdkInitialized = true;
    Log::info("-------- Ad SDK initialized --------");
    InitializeBannerAds();
    InitializeCenteredMRecAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// The player's ad switch blocks interstitials but not rewarded videos. STATIC is treated as
// INTERSTITIAL, and the remaining types do nothing.
void AdController::ShowAd(AdType type) {
    if (type == AdType::REWARDED || type == AdType::REWARDED_INTERSTITIAL) {
        ShowRewardedAd();
    } else if (type == AdType::STATIC || type == AdType::INTERSTITIAL) {
        if (AdConstants::shouldDisplayAds()) ShowInterstitial();
    }
}

void AdController::LoadAd(AdType type) {
    if (type == AdType::REWARDED || type == AdType::REWARDED_INTERSTITIAL) {
        LoadRewardedAd();
    } else if (type == AdType::STATIC || type == AdType::INTERSTITIAL) {
        LoadInterstitial();
    }
}

void AdController::ChangeState() {
    using enum AdConstants::States;
    // OnMoreGames and Default show nothing. The other states go through ShowAd, so the ad switch
    // still applies to them.
    switch (AdConstants::currentState) {
        case OnGameOver:
        case OnPlaying:
        case OnBecomeActive:
        case OnPause:
        case OnMainMenu:
        case OnHalfSummaryMenu: ShowAd(AdType::INTERSTITIAL); break;
        case OnRewarded:
        case OnRewardedInterstitial: ShowAd(AdType::REWARDED); break;
        case OnMoreGames:
        case Default: break;
    }
}

void AdController::PromptRateMenu(bool /*ratePopUp*/) {
    Log::info("In Rate us");
    if (!AdConstants::shouldDisplayRateMenu()) return;
    // NATIVE stands for the MREC unit here, which is hidden before the listeners are told to open
    // the review dialog.
    hideNativeBannerAd();
    reviewDialogMethod.raise();
}

void AdController::OnFirebaseCompleteFetching(const RemoteValueMap& values) {
    onFirebaseRemoteConfigSuccess.raise(values);
}

// The counter belongs to the calling unit and is passed by reference, so that one unit's failures
// do not lengthen another's wait. It is raised before the delay is worked out: the first failure
// waits 2 seconds and the third 8. A successful load resets it, so the next failure waits 2
// seconds again.
void AdController::follow(const AdEvent& event, UnitNames names, int& retryAttempt,
                          void (AdController::*reload)()) {
    Log::info("-------- {} {} --------", names.log, describe(event));
    if (event.kind == AdEvent::Kind::Loaded) retryAttempt = 0;
    if (event.kind == AdEvent::Kind::LoadFailed) after(retryDelay(++retryAttempt), reload);
    if (event.kind == AdEvent::Kind::RevenuePaid) TrackAdRevenue(names.revenue, event.info);
}

void AdController::TrackAdRevenue(std::string_view adString, const AdInfo& info) {
    // The analytics component may not exist, in which case the revenue goes unreported.
    if (VoskAnalysisManager::Instance) VoskAnalysisManager::Instance->PaidAdAnalytics(adString, info);
}

} // namespace drovana
