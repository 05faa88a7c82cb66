/*
 * Applies a chosen kit to the hub, offers the remaining kits after a purchase and leads on to the
 * next screen. ItemShop runs the grid and reaches this class through apply and onBought. Both
 * exits look at isBeforeMatch, which tells the walk to a match from a visit off the main menu.
 */
#include "menus/shops/KitSelectionListiner.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "platform/Log.h"

namespace drovana {

KitSelectionListiner::KitSelectionListiner() : ItemShop(BasketBallConstants::kits, "Player Uniform") {}

void KitSelectionListiner::apply(int item) {
    DataHandler& hub = *DataHandler::instance;
    hub.changePlayerkit(item);

    // The versus screen has dressed the opponent already, and the teams must not look alike.
    if (hub.currentEenemyKit == item) hub.drawEnemyKit();
}

void KitSelectionListiner::onBought() {
    after(kOfferDelay, &KitSelectionListiner::SpawnIAPKitPopUp);
}

void KitSelectionListiner::SpawnIAPKitPopUp() {
    // Checked when the delay has run out, so buying the last locked kit brings no offer.
    if (BasketBallConstants::isAllKitUnlocked()) return;
    Log::info("spawning pop up");
    DataHandler::instance->SpawnInAppPopUpDialogue(
        InAppState::kits, BasketBallConstants::rewardAdOfferClicked, DataHandler::ShowPoint::kitMenu);
}

void KitSelectionListiner::back() {
    const DataHandler& hub = *DataHandler::instance;
    if (isBeforeMatch()) MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
    handOver(*this, isBeforeMatch() ? hub.Menu_Versus : hub.Menu_Main);
}

void KitSelectionListiner::next() {
    const DataHandler& hub = *DataHandler::instance;
    handOver(*this, isBeforeMatch() ? hub.Menu_StadiumShop : hub.Menu_Main);
}

} // namespace drovana
