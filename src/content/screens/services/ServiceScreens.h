#pragma once

#include "engine/scene/Catalog.h"

namespace drovana {

namespace screens {

inline constexpr const char* kStartMenu = "StartMenu";
inline constexpr const char* kConsentForm = "ConsentForm";
inline constexpr const char* kInterstitialAd = "Ads/Interstitial";
inline constexpr const char* kRewardedAd = "Ads/Rewarded";

} // namespace screens

inline constexpr const char* kAdsSettingsTemplate = "AdsSettings";

void addStartUpScreens(Catalog& catalog);
void addRatingDialogs(Catalog& catalog);
void addOfferPopUp(Catalog& catalog);
void addHouseAds(Catalog& catalog);
void addAdDialogs(Catalog& catalog);
void addAdsSettings(Catalog& catalog);

// The kept object that counts idle seconds, with its label.
void addInactivityTimer();

} // namespace drovana
