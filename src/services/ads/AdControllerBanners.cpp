// The AdController's banner and MREC units.

#include "engine/input/Input.h"
#include "platform/Log.h"
#include "services/WhileAlive.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/ads/AdsIds.h"
#include "services/analytics/VoskAnalysisManager.h"

namespace drovana {
namespace {

using enum AdController::BannerAdTypes;

constexpr int kPlainBannerWidth = 320;
constexpr unsigned kOpaqueBlack = 0x000000FFU;

void reportLoad(AdController::BannerAdTypes type) {
    if (VoskAnalysisManager::Instance) VoskAnalysisManager::Instance->AdAnalysis(type);
}

} // namespace

// Needs the SDK, a unit id, the player's consent to ads through shouldDisplayAds, and the flag for
// this class of device. If one is missing, InitializeBannerAds neither listens nor creates the
// unit.
bool AdController::IsBannerAdReadyToLoad() const {
    return isSdkInitialized && !AdsIds::BannerAdUnitId().empty() && AdConstants::shouldDisplayAds() &&
           AdConstants::showBannerAd;
}

bool AdController::IsCenteredMRecBannerAdReadToLoad() const {
    return isSdkInitialized && !AdsIds::MRECBannerAdUnitId().empty() && AdConstants::shouldDisplayAds() &&
           AdConstants::showNativeBannerAd;
}

void AdController::InitializeBannerAds() {
    if (!IsBannerAdReadyToLoad()) return;
    Log::info("-------- Initializing Banner ad --------");
    AdNetwork& network = AdNetwork::current();
    // The listener is registered before the unit is created, so that no event raised in between is
    // missed.
    network.listen(AdFormat::Banner, whileAlive(*this, &AdController::onBannerEvent));
    // A smart banner takes the full screen width, any other a fixed 320.
    const int width = isSmartBanner ? Input::screenSize().x : kPlainBannerWidth;
    network.create(AdFormat::Banner, AdsIds::BannerAdUnitId(), {.position = bannerPosition, .width = width});
    // Only starts the load. The banner is shown by onBannerEvent once the load succeeds.
    if (showBannerOnIntialization) LoadBanner();
}

void AdController::InitializeCenteredMRecAds() {
    if (!IsCenteredMRecBannerAdReadToLoad()) return;
    AdNetwork& network = AdNetwork::current();
    // As with the banner, listening comes before creation.
    network.listen(AdFormat::Mrec, whileAlive(*this, &AdController::onMrecEvent));
    network.create(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId(),
                   {.position = AdPosition::Centered, .background = kOpaqueBlack});
}

// Also serves as the reload step that follow runs after a failed load, which is why it takes no
// arguments.
void AdController::LoadBanner() {
    Log::info("-------- Loading Banner ad --------");
    AdNetwork::current().load(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::LoadCenteredMRec() {
    AdNetwork::current().load(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId());
}

void AdController::ShowBannerAd(BannerAdTypes type, bool /*IsFirstCall*/) {
    // The switch is checked for showing but not for hiding. AdConstants::disableAds relies on
    // this: it saves the switch as off before it calls HideBannerAd.
    if (!AdConstants::shouldDisplayAds()) return;
    if (type == BANNER || type == ADAPTIVE)
        AdNetwork::current().show(AdFormat::Banner, AdsIds::BannerAdUnitId());
    if (type == CenteredNative) AdNetwork::current().show(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId());
}

void AdController::HideBannerAd(BannerAdTypes type) {
    if (type == BANNER || type == ADAPTIVE) {
        Log::info("-------- Hiding Banner ad --------");
        AdNetwork::current().hide(AdFormat::Banner, AdsIds::BannerAdUnitId());
    } else {
        AdNetwork::current().hide(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId());
    }
}

void AdController::onBannerEvent(const AdEvent& event) {
    // Runs for every kind of event, so the log, the retry and the revenue report are dealt with
    // before the banner's own steps.
    follow(event, {"Banner ad", "Banner"}, bannerRetryAttempt, &AdController::LoadBanner);
    if (event.kind == AdEvent::Kind::Loaded) {
        reportLoad(BANNER);
        // Reads the flag and clears it in one step, so only the first load shows the banner by
        // itself. A later load does not bring back a banner that has been hidden since.
        if (std::exchange(showBannerOnIntialization, false)) ShowBannerAd();
    } else if (event.kind == AdEvent::Kind::LoadFailed) {
        // A failed load cancels the automatic showing. The retry after 2 seconds may still
        // succeed, but the banner then waits for a call to ShowBannerAd.
        showBannerOnIntialization = false;
    }
}

void AdController::onMrecEvent(const AdEvent& event) {
    // Events of another MREC unit are dropped before follow, so they neither reset this unit's
    // retry counter nor start a reload.
    if (event.info.unitId != AdsIds::MRECBannerAdUnitId()) return;
    follow(event, {"Centered MRec ad", "CenteredNative"}, CenteredmRecRetryAttempt,
           &AdController::LoadCenteredMRec);
    if (event.kind == AdEvent::Kind::Loaded) reportLoad(CenteredNative);
}

} // namespace drovana
