// The AdController's interstitial and rewarded units.

#include "engine/time/Time.h"
#include "platform/Log.h"
#include "services/WhileAlive.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/ads/AdsIds.h"
#include "services/analytics/VoskAnalysisManager.h"

namespace drovana {
namespace {

using Kind = AdEvent::Kind;

// Any format other than Rewarded gets the interstitial id, so another full-screen format would
// need its own branch here.
const std::string& unitIdOf(AdFormat format) {
    return format == AdFormat::Rewarded ? AdsIds::RewardedAdUnitId() : AdsIds::InterstitialAdUnitId();
}

} // namespace

// shouldDisplayAds gates the interstitial only: a rewarded ad stays on when it returns false. Both
// formats need an initialised SDK and a unit id.
bool AdController::isSwitchedOn(const FullScreenUnit& unit) const {
    const bool isAllowed = unit.format == AdFormat::Rewarded
                               ? AdConstants::showRewardedAd
                               : AdConstants::showInterstitialAd && AdConstants::shouldDisplayAds();
    return isSdkInitialized && isAllowed && !unitIdOf(unit.format).empty();
}

// The stamp is set when the unit is initialised and again at each dismissal, so adDelay spaces an
// ad from both. With a stamp of 100 and an adDelay of 30, the unit becomes available at 130. Each
// unit has its own stamp, so closing one does not hold back the other.
bool AdController::isAvailable(const FullScreenUnit& unit) const {
    return isSwitchedOn(unit) && AdNetwork::current().isReady(unit.format, unitIdOf(unit.format)) &&
           Time::runNow() - unit.stamp >= AdConstants::adDelay;
}

// Callers check isAvailable first. The sound goes off here and comes back in track, on Hidden or
// DisplayFailed.
void AdController::present(const FullScreenUnit& unit, AdType type) {
    if (VoskAnalysisManager::Instance) VoskAnalysisManager::Instance->AdAnalysis(type);
    UpdateGameSound(false);
    AdNetwork::current().show(unit.format, unitIdOf(unit.format));
}

// Does the bookkeeping both units share; the event handlers call it first and then add their own
// reaction. The reload method is passed on to follow together with the unit's retry count.
void AdController::track(FullScreenUnit& unit, const AdEvent& event, void (AdController::*reload)()) {
    const UnitNames names = unit.format == AdFormat::Rewarded ? UnitNames{"Rewarded ad", "Rewarded"}
                                                              : UnitNames{"Interstitial", "Interstitial"};
    follow(event, names, unit.retryAttempt, reload);
    switch (event.kind) {
        case Kind::Loaded:
        // Both outcomes must clear the flag, because the load methods return early while it is set
        // and no further ad would be requested.
        case Kind::LoadFailed: unit.isBeingLoaded = false; break;
        case Kind::Displayed:
        case Kind::RevenuePaid: AdConstants::IsAdWasShowing = true; break;
        case Kind::DisplayFailed: UpdateGameSound(true); break;
        case Kind::Hidden:
            AdConstants::IsAdWasShowing = true;
            // The delay counts from the dismissal, so the time spent watching the ad is not part
            // of it.
            unit.stamp = Time::runNow();
            UpdateGameSound(true);
            break;
        case Kind::Clicked:
        case Kind::RewardReceived: break;
    }
}

bool AdController::IsInterstitialReadyToLoad() const {
    return isSwitchedOn(interstitial) && !interstitial.isBeingLoaded;
}

bool AdController::IsInterstitialAdAvailable() const {
    return isAvailable(interstitial);
}

void AdController::InitializeInterstitialAds() {
    if (!IsInterstitialReadyToLoad()) return;
    Log::info("-------- Initializing interstitial Ad --------");
    // Stamping here makes the first interstitial wait out adDelay too.
    interstitial.stamp = Time::runNow();
    // The listener is registered before the first load, so that no event of that load is missed.
    AdNetwork::current().listen(AdFormat::Interstitial,
                                whileAlive(*this, &AdController::onInterstitialEvent));
    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    if (!IsInterstitialReadyToLoad()) return;
    // Set before the call: if load reported its outcome at once, setting the flag afterwards would
    // leave it stuck.
    interstitial.isBeingLoaded = true;
    AdNetwork::current().load(AdFormat::Interstitial, AdsIds::InterstitialAdUnitId());
}

void AdController::ShowInterstitial() {
    if (IsInterstitialAdAvailable()) {
        present(interstitial, AdType::INTERSTITIAL);
        return;
    }
    Log::info("-------- Interstitial Ad is not ready yet --------");
    LoadInterstitial();
}

// The interstitial listens only to its loads, its display failures, its dismissal and its revenue.
void AdController::onInterstitialEvent(const AdEvent& event) {
    const bool isHeard =
        event.kind != Kind::Displayed && event.kind != Kind::Clicked && event.kind != Kind::RewardReceived;
    if (!isHeard) return;
    track(interstitial, event, &AdController::LoadInterstitial);
    // The next ad is requested as soon as this one is closed or fails to display. A failed load is
    // not handled here, since track hands LoadInterstitial to follow.
    if (event.kind == Kind::DisplayFailed || event.kind == Kind::Hidden) LoadInterstitial();
}

bool AdController::IsRewardedAdReadyToLoad() const {
    return isSwitchedOn(rewarded) && !rewarded.isBeingLoaded;
}

bool AdController::IsRewardedAdAvailable() const {
    return isAvailable(rewarded);
}

void AdController::InitializeRewardedAds() {
    if (!IsRewardedAdReadyToLoad()) return;
    Log::info("-------- Initializing Rewarded Ad --------");
    rewarded.stamp = Time::runNow();
    AdNetwork::current().listen(AdFormat::Rewarded, whileAlive(*this, &AdController::onRewardedEvent));
    LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
    if (!IsRewardedAdReadyToLoad()) return;
    rewarded.isBeingLoaded = true;
    AdNetwork::current().load(AdFormat::Rewarded, AdsIds::RewardedAdUnitId());
}

void AdController::ShowRewardedAd() {
    if (IsRewardedAdAvailable()) {
        present(rewarded, AdType::REWARDED);
        return;
    }
    Log::info("-------- Rewarded Ad is not ready yet --------");
    // Unlike the interstitial, a rewarded ad that cannot be shown is announced, so that whoever
    // offered the reward can respond.
    NoAdAvailable();
    LoadRewardedAd();
}

void AdController::onRewardedEvent(const AdEvent& event) {
    track(rewarded, event, &AdController::LoadRewardedAd);
    if (event.kind == Kind::RewardReceived) {
        // The reward is only noted here. It is decided at Hidden, after track has turned the sound
        // back on.
        AdConstants::sawRewarded = true;
    } else if (event.kind == Kind::DisplayFailed) {
        NoAdAvailable();
        LoadRewardedAd();
    } else if (event.kind == Kind::Hidden) {
        DecideForReward();
        LoadRewardedAd();
    }
}

// The listeners of gaveRewardMethod rely on sawRewarded being still set.
void AdController::DecideForReward() {
    if (AdConstants::sawRewarded) {
        GaveReward();
    } else {
        CancelReward();
    }
    // Without this reset, the next ad would pay out even if the player left it early.
    AdConstants::sawRewarded = false;
}

void AdController::GaveReward() {
    Log::info("-------- Gave Reward --------");
    gaveRewardMethod.raise();
}

void AdController::CancelReward() {
    Log::info("-------- Reward Skipped --------");
    cancelRewardedAdMethod.raise();
}

void AdController::NoAdAvailable() {
    Log::info("-------- No Rewarded Ad Available --------");
    noRewardedVideoMethod.raise();
}

// Only raises the event; the muting itself is up to the listeners.
void AdController::UpdateGameSound(bool status) {
    Log::info("-------- Game Sound => {} --------", status ? "ON" : "OFF");
    updateGameSoundMethod.raise(status);
}

} // namespace drovana
