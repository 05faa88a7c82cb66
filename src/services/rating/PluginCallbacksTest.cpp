/*
 * Listens to the ad controller's static events, logs the reward outcomes, opens the rating dialog
 * and reads one number from the remote values. Subscriptions last from onEnable to onDisable, so a
 * disabled component gets none of these calls.
 */
#include "services/rating/PluginCallbacksTest.h"

#include "core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/analytics/RemoteFetch.h"

namespace drovana {

void PluginCallbacksTest::onCreate() {
    // Only the object that claims the instance is kept across scenes.
    if (claimInstance(instance, *this)) node().keepAcrossScenes();
}

void PluginCallbacksTest::onEnable() {
    AdController::gaveRewardMethod.subscribe(*this, &PluginCallbacksTest::EarnedReward);
    AdController::noRewardedVideoMethod.subscribe(*this, &PluginCallbacksTest::NoRewardedVideo);
    AdController::cancelRewardedAdMethod.subscribe(*this, &PluginCallbacksTest::CancelRewardedAd);
    AdController::reviewDialogMethod.subscribe(*this, &PluginCallbacksTest::promptReviewDialog);
    AdController::onFirebaseRemoteConfigSuccess.subscribe(*this, &PluginCallbacksTest::OnRemoteDataFetched);
}

// Mirrors onEnable: an event added there needs its line here too, or it would still be subscribed
// while disabled.
void PluginCallbacksTest::onDisable() {
    AdController::gaveRewardMethod.unsubscribe(*this);
    AdController::noRewardedVideoMethod.unsubscribe(*this);
    AdController::cancelRewardedAdMethod.unsubscribe(*this);
    AdController::reviewDialogMethod.unsubscribe(*this);
    AdController::onFirebaseRemoteConfigSuccess.unsubscribe(*this);
}

void PluginCallbacksTest::EarnedReward() {
    Log::info("========== Earned Reward =================");
}

void PluginCallbacksTest::CancelRewardedAd() {
    Log::info("========== Cancel Reward =================");
}

void PluginCallbacksTest::NoRewardedVideo() {
    Log::info("========== No Rewards =================");
}

void PluginCallbacksTest::promptReviewDialog() {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Log::info("Rate event called");
    const ivec2 screen = Input::screenSize();
    // Portrait means taller than wide, so a square screen gets the other dialog.
    instantiate(screen.y > screen.x ? kPortraitRateDialog : kRateDialog);
    if (AdController::instance) AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::NATIVE);
}

// The try block surrounds the whole loop, so an exception ends the reading of the remaining keys,
// while a number already taken stays.
void PluginCallbacksTest::OnRemoteDataFetched(const RemoteValueMap& values) {
    Log::info("The remote data has reached the user side");
    try {
        for (const auto& [key, value] : values) {
            if (!keyMatches(key, dummyRemoteKey)) continue;
            // When several keys match, the last one in the map's order that gives an integer wins.
            // A value that gives none leaves the number as it was.
            dummyDefaultRemoteValue = value.asInt().value_or(dummyDefaultRemoteValue);
        }
    } catch (const std::exception& error) {
        Log::error("Error Occur: {}", error.what());
    }
}

} // namespace drovana
