#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/PerRun.h"
#include "services/InAppState.h"
#include "services/rewards/InAppDataCollection.h"

namespace drovana {

class Label;
class Picture;

// The offer pop-up: one bundle, which the player earns by watching a number of rewarded videos.
class InAppPopupDialogue : public Component {
public:
    using InAppState = drovana::InAppState;

    struct UIElements {
        Ref<Picture> inAppIcon;
        Ref<Label> inAppTitle;
        Ref<Label> watchedAds;
        Ref<Label> totalRequiredAds;
    };

    static inline InAppState inAppState = InAppState::remove_ads;
    static inline bool onRewardAd = false; // the variant with the watch button
    static inline const PerRun perRun{inAppState, onRewardAd};

    // Raised for each video that was watched toward the open offer.
    static inline Event<> itemReward;

    InAppDataCollection removeAdsData;
    InAppDataCollection kitsData;
    InAppDataCollection ballsData;
    InAppDataCollection stadiumData;
    InAppDataCollection premiumData;
    InAppDataCollection coins200Data;

    UIElements uiElement;
    Ref<Node> itemIcon;
    Ref<Node> removeAdIcon;
    Ref<Node> rewardAdBtn;
    Ref<Label> timePassedText;
    InAppState debugState = InAppState::remove_ads;

    // Called right before the template is opened.
    static void SetDialogueType(InAppState state, bool isRewardAd);

    const InAppDataCollection& offeredBundle() const;

    void OnClick_RewradBtn();
    void OnClick_ExitPopUp();
    void OnClick_DebugChange();

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;

    void SetupDialogue();
    void GiveItemReward();

    float timePassed = 3600; // seconds left on a countdown that is only for show
    bool userClickedTheOffer = false;
};

} // namespace drovana
