/*
 * Pays for a watched rewarded video according to rewardCurrentState, which a screen sets before it
 * asks for the video. While enabled, it listens to three outcomes from the AdController: a reward
 * is paid and then forgotten, a cancelled video is only forgotten, and a missing one is forgotten
 * and brings up a notice. Each outcome thus leaves the state at None for the next request.
 */
#include "services/rewards/PluginCallBacksManager.h"

#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "engine/scene/Scene.h"
#include "menus/Purse.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "menus/dialogs/CoinsAlertMenuListener.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "menus/home/MainMenuListener.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/Analytics.h"
#include "services/ads/AdController.h"
#include "services/rewards/InAppPopupDialogue.h"

namespace drovana {
namespace {

constexpr const char* kSessionKey = "SessionNumber";
constexpr int kSessionBeforeFirst = 2;
constexpr int kCoinsPerVideo = 100;

} // namespace

void PluginCallBacksManager::onCreate() {
    Preferences::saveInt(kSessionKey, Preferences::nextCount(kSessionKey, kSessionBeforeFirst));
    Instance = this;
}

void PluginCallBacksManager::onEnable() {
    AdController::gaveRewardMethod.subscribe(*this, &PluginCallBacksManager::GaveReward);
    AdController::cancelRewardedAdMethod.subscribe(*this, &PluginCallBacksManager::forgetReward);
    AdController::noRewardedVideoMethod.subscribe(*this, &PluginCallBacksManager::NoRewardedVideo);
}

void PluginCallBacksManager::onDisable() {
    AdController::gaveRewardMethod.unsubscribe(*this);
    AdController::cancelRewardedAdMethod.unsubscribe(*this);
    AdController::noRewardedVideoMethod.unsubscribe(*this);
}

// Serves both as the listener for a cancelled video and as the last step of the other two
// outcomes.
void PluginCallBacksManager::forgetReward() {
    rewardCurrentState = AdRewardStates::None;
}

void PluginCallBacksManager::GaveReward() {
    Analytics::customEvent("Watch Video Reward", {{"REWARD", 1}});
    switch (rewardCurrentState) {
        // Nothing is paid here: the open pop-up listens to this event, counts the video and
        // decides whether its bundle is due.
        case AdRewardStates::InAppPopReward: InAppPopupDialogue::itemReward.raise(); break;
        case AdRewardStates::CoinAlertReward:
            Log::info("CoinAlertReward");
            Purse::earn(kCoinsPerVideo);
            // Raised after the coins are earned, so that listeners find the purse already filled.
            CoinsAlertMenuListener::coinAlert.raise();
            break;
        case AdRewardStates::WorldCupReward:
            BasketBallConstants::SetNewWorldCupUnlock(1);
            BasketBallConstants::hasaWatchedWCReward = true;
            MainMenuListener::worldCupUnlock.raise();
            break;
        case AdRewardStates::None: break; // the screen that asked for it pays it
        // KitsReward, BallsReward and ModeReward have no case of their own and come here, for 100
        // coins each.
        default: Purse::earn(kCoinsPerVideo);
    }
    // Has to follow the switch, which still needs the state. The header is refreshed last, after
    // any coins have been added.
    forgetReward();
    HeaderBarListener::refresh();
}

void PluginCallBacksManager::NoRewardedVideo() {
    Log::info("No Rewarded Video");
    forgetReward();

    // The only way out of this notice is OK, which must not confirm some earlier question again.
    AlertDialogManager::AlertDialogConfirmButtonClicked.clear();
    AlertDialogManager::open("No Rewarded Ad Available", false);
}

void PluginCallBacksManager::LoadScene() {
    loadSceneSoon(scenes::kMenus);
}

} // namespace drovana
