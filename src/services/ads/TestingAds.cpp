/*
 * Passes the buttons of the test panel on to the AdController, and does nothing for them while
 * there is no controller. Most buttons call it directly, but showing an interstitial, rewarded or
 * rewarded interstitial ad goes through a change of game state. While the panel is enabled, a
 * listener copies log lines to its label.
 */
#include "services/ads/TestingAds.h"

#include "engine/ui/Label.h"
#include "platform/Log.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

using enum AdController::AdType;
using enum AdController::BannerAdTypes;

constexpr std::size_t kRuleLength = 38; // characters

// A reference, so that it follows the controller's instance as it changes; a copy would keep the
// value from static initialisation.
const Ref<AdController>& ads = AdController::instance;

void enterState(AdConstants::States state) {
    if (!ads) return;
    // ChangeState takes no argument, so the state has to be in place before the call.
    AdConstants::currentState = state;
    ads->ChangeState();
}

} // namespace

void TestingAds::onEnable() {
    // The lambda captures this, so onDisable drops the listener.
    logListener.emplace([this](const std::string& line) { ShowLogsOnText(line); });
}

void TestingAds::ShowLogsOnText(const std::string& logString) {
    // Assigns and does not append, so only the latest line stays visible.
    if (debugText) debugText->text = '\n' + std::string(kRuleLength, '=') + '\n' + logString;
}

void TestingAds::ShowBanner() {
    if (ads) ads->ShowBannerAd();
}

void TestingAds::HideBanner() {
    if (ads) ads->HideBannerAd();
}

void TestingAds::DestroyBanner() {
    if (ads) ads->DestroyBannerAd(BANNER);
}

void TestingAds::ShowAdaptiveBanner() {
    if (ads) ads->ShowAdaptiveBannerAd();
}

void TestingAds::HideAdaptiveBanner() {
    if (ads) ads->HideAdaptiveBannerAd();
}

void TestingAds::DestroyAdaptiveBanner() {
    if (ads) ads->DestroyBannerAd(ADAPTIVE);
}

void TestingAds::ShowNativeBanner() {
    if (ads) ads->showNativeBannerAd();
}

void TestingAds::HideNativeBanner() {
    if (ads) ads->hideNativeBannerAd();
}

void TestingAds::DestroyNativeBanner() {
    if (ads) ads->DestroyBannerAd(NATIVE);
}

void TestingAds::RequestStaticAd() {
    if (ads) ads->LoadAd(STATIC);
}

void TestingAds::ShowStaticAd() {
    if (ads) ads->ShowAd(STATIC);
}

void TestingAds::RequestInterstitilAd() {
    if (ads) ads->LoadAd(INTERSTITIAL);
}

void TestingAds::ShowInterstitilAd() {
    enterState(AdConstants::States::OnGameOver);
}

void TestingAds::RequestRewardedAd() {
    if (ads && !ads->IsRewardedAdAvailable()) ads->LoadAd(REWARDED);
}

void TestingAds::ShowRewardedAd() {
    enterState(AdConstants::States::OnRewarded);
}

void TestingAds::RequestRewardedInterstitialAd() {
    if (ads) ads->LoadAd(REWARDED_INTERSTITIAL);
}

void TestingAds::ShowRewardedInterstitialAd() {
    enterState(AdConstants::States::OnRewardedInterstitial);
}

void TestingAds::ShowRateUs() {
    if (ads) ads->PromptRateMenu(false);
}

void TestingAds::CheckAndShowRewardedAd() {
    // The answer goes to the log only.
    if (ads)
        Log::info("========== {}Rewarded Ad Available ==========", ads->IsRewardedAdAvailable() ? "" : "No ");
}

} // namespace drovana
