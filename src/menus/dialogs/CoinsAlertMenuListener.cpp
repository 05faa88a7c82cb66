/*
 * Opens with the item's name and price in statics, works out the shortfall each time it is
 * enabled, and listens for the coin reward only while enabled. Each of its buttons ends by
 * destroying the dialog, and so does the reward. Cancelling and the reward first try to bring up a
 * purchase offer.
 */
#include "menus/dialogs/CoinsAlertMenuListener.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/PopIn.h"
#include "platform/Log.h"
#include "services/ads/AdController.h"
#include "services/rewards/PluginCallBacksManager.h"

namespace drovana {

using MenuState = MenuManager::MenuState;

void CoinsAlertMenuListener::open(std::string name, int cost) {
    // The new dialog reads both statics in Starter, so they are set before it is created.
    itemName = std::move(name);
    itemCost = cost;
    instantiate(DataHandler::instance->Menu_CoinAlert);
}

void CoinsAlertMenuListener::onEnable() {
    coinAlert.subscribe(*this, &CoinsAlertMenuListener::CoinsRewardGiven);
    popIn(*alertBoxBody);
    Starter();
}

void CoinsAlertMenuListener::onDisable() {
    coinAlert.unsubscribe(*this);
}

void CoinsAlertMenuListener::Starter() {
    // With a price of 500 and 320 coins, 180 are needed. Zero or less means that the player can
    // already pay.
    const int needed = itemCost - BasketBallConstants::getCoins();
    DataHandler::instance->neededCoins = needed;
    MenuManager::state = MenuState::INSUFFICIENT_COINS_MENU;
    itemNameLabel->text = itemName;
    itemCostLabel->text = "x " + toText(itemCost);
    descriptionLabel->text = toText(needed) + upperCase(" More Needed.\n  Win matches to earn them \n*OR*");
    // Comes last because cancelling reads the item from itemNameLabel, which has to be filled by
    // then.
    if (needed <= 0) CancelButtonClicked();
}

void CoinsAlertMenuListener::OKButtonClicked() {
    Log::info("CURRENT STATE {}  SELECTION_MENU", static_cast<int>(MenuManager::state));
    if (MenuManager::state == MenuState::SELECTION_MENU) Log::info("destory selection menu ");
    MenuManager::previousState = MenuManager::state;
    node().root().destroy();
}

void CoinsAlertMenuListener::CancelButtonClicked() {
    SpawnIAPPopup(false);
    node().root().destroy();
}

void CoinsAlertMenuListener::WatchVideoAdsClicked() {
    Log::info("Watch Video Ad");
    // Without an ad controller the button just closes the dialog.
    if (AdController::instance) {
        // Set before the ad is shown, to mark which reward this video is for.
        PluginCallBacksManager::rewardCurrentState = PluginCallBacksManager::AdRewardStates::CoinAlertReward;
        AdController::instance->ShowAd(AdController::AdType::REWARDED);
    }
    node().root().destroy();
}

void CoinsAlertMenuListener::CoinsRewardGiven() {
    // Runs before the destroy, as it takes the item from this dialog's label.
    SpawnIAPPopup(true);
    node().root().destroy();
}

void CoinsAlertMenuListener::SpawnIAPPopup(bool onRewardedAd) {
    // The item is recognised by its exact display text, so whoever opens the alert must pass these
    // same names. Other items get no offer, and neither do kits or balls once all of them are
    // unlocked.
    const std::string& item = itemNameLabel->text;
    Log::info("itemNameLabel.text: {}", item);
    DataHandler& hub = *DataHandler::instance;
    if (item == "Player Uniform" && !BasketBallConstants::isAllKitUnlocked())
        hub.SpawnInAppPopUpDialogue(InAppState::kits, onRewardedAd, DataHandler::ShowPoint::kitMenu);
    if (item == "Ball" && !BasketBallConstants::isAllballUnlocked())
        hub.SpawnInAppPopUpDialogue(InAppState::balls, onRewardedAd, DataHandler::ShowPoint::ballMenu);
}

} // namespace drovana
