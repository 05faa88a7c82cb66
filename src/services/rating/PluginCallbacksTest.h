#pragma once

#include "engine/scene/Component.h"
#include "platform/services/RemoteValue.h"

namespace drovana {

// A kept listener of the AdController's events, which opens the star-rating dialog and logs the rest.
class PluginCallbacksTest : public Component {
public:
    static constexpr const char* kRateDialog = "NativeAndroidRateDialogMenu";
    static constexpr const char* kPortraitRateDialog = "PotraitNativeAndroidRateDialogMenu";

    static inline Ref<PluginCallbacksTest> instance;

    // For trying out the remote values: the number is filled from the key.
    std::string dummyRemoteKey;
    int dummyDefaultRemoteValue = 0;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void EarnedReward();
    void CancelRewardedAd();
    void NoRewardedVideo();
    void promptReviewDialog();
    void OnRemoteDataFetched(const RemoteValueMap& values);
};

} // namespace drovana
