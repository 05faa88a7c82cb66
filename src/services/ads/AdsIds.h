#pragma once

#include "platform/services/Configuration.h"

namespace drovana {

// The identifiers of the operator's ad account. An empty one switches its unit off.
struct AdsIds {
    static const std::string& SDKKey() { return Configuration::current().sdkKey; }
    static const std::string& InterstitialAdUnitId() { return Configuration::current().interstitialUnitId; }
    static const std::string& RewardedAdUnitId() { return Configuration::current().rewardedUnitId; }
    static const std::string& BannerAdUnitId() { return Configuration::current().bannerUnitId; }
    static const std::string& MRECBannerAdUnitId() { return Configuration::current().mrecUnitId; }
};

} // namespace drovana
