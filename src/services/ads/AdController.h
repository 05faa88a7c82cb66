#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/PerRun.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/RemoteValue.h"

namespace drovana {

class InappReviewManager;

// The game's one door to the ad network, on the kept object tagged "UI". It decides whether an ad may be
// loaded or shown. A request for a rewarded video ends in exactly one of the first three events; other
// requests tell the caller nothing.
class AdController : public Component {
public:
    enum class AdType { STATIC, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, NO_AD, OPEN_AD, OPEN_AD_MAX };

    // The first two name the banner unit, the others the MREC unit.
    enum class BannerAdTypes { BANNER, ADAPTIVE, NATIVE, CenteredNative };

    static inline Ref<AdController> instance;
    static inline bool shouldShowAoa = false;
    static inline const PerRun perRun{shouldShowAoa};

    static inline Event<> gaveRewardMethod;
    static inline Event<> cancelRewardedAdMethod;
    static inline Event<> noRewardedVideoMethod;
    static inline Event<> reviewDialogMethod;
    static inline Event<const RemoteValueMap&> onFirebaseRemoteConfigSuccess;
    static inline Event<bool> updateGameSoundMethod;

    bool keepsAcrossScenes = true;
    bool isSmartBanner = false;
    bool showBannerOnIntialization = false;
    AdPosition bannerPosition = AdPosition::TopCenter;
    Ref<InappReviewManager> iapInstance;

    // As `instance`, but logs an error when there is none.
    static Ref<AdController> Instance();

    void StartAdController();

    void ShowAd(AdType type);
    void LoadAd(AdType type);

    // Shows the ad that AdConstants::currentState calls for.
    void ChangeState();

    bool IsInterstitialAdAvailable() const;
    bool IsRewardedAdAvailable() const;

    void ShowBannerAd(BannerAdTypes type = BannerAdTypes::BANNER, bool IsFirstCall = false);
    void ShowAdaptiveBannerAd() { ShowBannerAd(BannerAdTypes::ADAPTIVE); }
    void showNativeBannerAd() { ShowBannerAd(BannerAdTypes::NATIVE); }
    void showCenteredNativeBannerAd() { ShowBannerAd(BannerAdTypes::CenteredNative); }

    void HideBannerAd(BannerAdTypes type = BannerAdTypes::BANNER);
    void HideAdaptiveBannerAd() { HideBannerAd(); }
    void hideNativeBannerAd() { HideBannerAd(BannerAdTypes::NATIVE); }
    void hideCenteredNativeBannerAd() { HideBannerAd(BannerAdTypes::CenteredNative); }

    // Only hides: a unit lives as long as the game.
    void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }

    void PromptRateMenu(bool ratePopUp);
    void OnFirebaseCompleteFetching(const RemoteValueMap& values);
    void UpdateGame_Sounds_Banners(bool status) { UpdateGameSound(status); }

private:
    // How the log and the analytics know a unit.
    struct UnitNames {
        std::string_view log;
        std::string_view revenue;
    };

    // What the interstitial and the rewarded video each keep track of.
    struct FullScreenUnit {
        AdFormat format;
        int retryAttempt = 0;
        bool isBeingLoaded = false;
        double stamp = 0; // seconds of run time, at the set-up or at the last dismissal
    };

    void onCreate() override;
    void onSdkInitialized();

    void InitializeBannerAds();
    void InitializeCenteredMRecAds();
    bool IsBannerAdReadyToLoad() const;
    bool IsCenteredMRecBannerAdReadToLoad() const;
    void LoadBanner();
    void LoadCenteredMRec();
    void onBannerEvent(const AdEvent& event);
    void onMrecEvent(const AdEvent& event);

    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    bool IsInterstitialReadyToLoad() const;
    bool IsRewardedAdReadyToLoad() const;
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowInterstitial();
    void ShowRewardedAd();
    void onInterstitialEvent(const AdEvent& event);
    void onRewardedEvent(const AdEvent& event);

    // The steps that the two full-screen units share.
    bool isSwitchedOn(const FullScreenUnit& unit) const;
    bool isAvailable(const FullScreenUnit& unit) const;
    void present(const FullScreenUnit& unit, AdType type);
    void track(FullScreenUnit& unit, const AdEvent& event, void (AdController::*reload)());

    // The steps that all four share: the log line, the revenue report and the retry of a failed load.
    void follow(const AdEvent& event, UnitNames names, int& retryAttempt, void (AdController::*reload)());

    void DecideForReward();
    void GaveReward();
    void CancelReward();
    void NoAdAvailable();
    void UpdateGameSound(bool status);
    void TrackAdRevenue(std::string_view adString, const AdInfo& info);

    bool isSdkInitialized = false;
    int bannerRetryAttempt = 0;
    int CenteredmRecRetryAttempt = 0;
    FullScreenUnit interstitial{AdFormat::Interstitial};
    FullScreenUnit rewarded{AdFormat::Rewarded};
};

} // namespace drovana
