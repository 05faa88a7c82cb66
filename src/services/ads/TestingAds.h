#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "platform/LogListener.h"

namespace drovana {

class Label;

// A developer's panel with a button for each ad operation, and a copy of the last log line.
class TestingAds : public Component {
public:
    Ref<Label> debugText;

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowAdaptiveBanner();
    void HideAdaptiveBanner();
    void DestroyAdaptiveBanner();
    void ShowNativeBanner();
    void HideNativeBanner();
    void DestroyNativeBanner();
    void RequestStaticAd();
    void ShowStaticAd();
    void RequestInterstitilAd();
    void ShowInterstitilAd();
    void RequestRewardedAd();
    void ShowRewardedAd();
    void RequestRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void ShowRateUs();
    void CheckAndShowRewardedAd();

private:
    void onEnable() override;
    void onDisable() override { logListener.reset(); }

    void ShowLogsOnText(const std::string& logString);

    std::optional<LogListener> logListener;
};

} // namespace drovana
