#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace drovana {

// The one place where a watched rewarded video is paid. A screen names the reward, then asks the
// AdController for a video.
class PluginCallBacksManager : public Component {
public:
    enum class AdRewardStates {
        None,
        KitsReward,
        BallsReward,
        ModeReward,
        InAppPopReward,
        CoinAlertReward,
        WorldCupReward,
    };

    static inline Ref<PluginCallBacksManager> Instance;

    // Holds for the next video only, so that a video that names nothing is not paid as the last one was.
    static inline AdRewardStates rewardCurrentState = AdRewardStates::None;
    static inline const PerRun perRun{rewardCurrentState};

    void LoadScene();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void GaveReward();
    void NoRewardedVideo();
    static void forgetReward();
};

} // namespace drovana
