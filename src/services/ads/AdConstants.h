#pragma once

#include <string>
#include <string_view>

#include "engine/scene/PerRun.h"

namespace drovana {

// The switchboard of the ad code: what this class of device may show, and what the player has switched off.
class AdConstants {
public:
    enum class States {
        OnGameOver,
        OnPlaying,
        OnBecomeActive,
        OnPause,
        OnMainMenu,
        OnMoreGames,
        OnHalfSummaryMenu,
        Default,
        OnRewarded,
        OnRewardedInterstitial,
    };

    static constexpr int firstAppOpenSession = 2;

    static inline States currentState = States::OnGameOver;
    static inline bool sawRewarded = false;
    static inline bool IsAdWasShowing = false;

    // Set by the DeviceSettingsManager.
    static inline bool isLowEndDevice = false;
    static inline bool limitAds = false;
    static inline bool showBannerAd = true;
    static inline bool showNativeBannerAd = true;
    static inline bool showInterstitialAd = true;
    static inline bool showRewardedAd = true;
    static inline bool showAdaptiveBannerAd = true;
    static inline bool showStaticAd = true;
    static inline bool showRewardedInterstitialAd = true;
    static inline bool showApplovinAppOpen = true;
    static inline bool showAdmobAppOpen = true;
    static inline int adDelay = 1; // seconds from one full-screen ad to the next of its kind

    static const std::string& packageName();

    // Rewarded videos go on working whatever these say.
    static bool shouldDisplayAds();
    static void disableAds();
    static void EnableAds();

    static bool shouldDisplayRateMenu();
    static void userHasRatedApp();
    static bool shouldDisplayCPMenu();

    static void CountGameSession();
    static bool CanShowFirstAppOpen();

    static bool GetInternetStatus();
    static bool isInternetReachable() { return GetInternetStatus(); }

    static void EnableGC();

    // Rich-text markup for a log line.
    static std::string Colorize(std::string_view text, std::string_view color, bool bold);

private:
    static inline const PerRun perRun{currentState,         sawRewarded,        IsAdWasShowing,
                                      isLowEndDevice,       limitAds,           showBannerAd,
                                      showNativeBannerAd,   showInterstitialAd, showRewardedAd,
                                      showAdaptiveBannerAd, showStaticAd,       showRewardedInterstitialAd,
                                      showApplovinAppOpen,  showAdmobAppOpen,   adDelay};
};

} // namespace drovana
