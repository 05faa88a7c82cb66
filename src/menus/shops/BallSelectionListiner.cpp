/*
 * Adapts the common item shop to balls: it supplies the key prefix, puts the chosen ball's texture
 * in place and follows a purchase with an offer. Its next button resets what the last match left
 * behind and loads the game scene.
 */
#include "menus/shops/BallSelectionListiner.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "modes/TrainingModeManager.h"
#include "platform/Log.h"

namespace drovana {

BallSelectionListiner::BallSelectionListiner() : ItemShop(BasketBallConstants::ball, "Ball") {}

void BallSelectionListiner::apply(int item) {
    DataHandler::instance->setupBallTexture(item);
}

void BallSelectionListiner::onBought() {
    after(kOfferDelay, &BallSelectionListiner::SpawnIAPBallPopUp);
}

void BallSelectionListiner::SpawnIAPBallPopUp() {
    // Checked when the delay is over and not at the purchase, so balls unlocked in the meantime
    // count too.
    if (BasketBallConstants::isAllballUnlocked()) return;
    Log::info("spawning pop up");
    DataHandler::instance->SpawnInAppPopUpDialogue(
        InAppState::balls, !BasketBallConstants::rewardAdOfferClicked, DataHandler::ShowPoint::ballMenu);
}

void BallSelectionListiner::back() {
    handOver(*this, DataHandler::instance->Menu_StadiumShop);
}

// The shared state is set before the scene loads, so that the match starts with the training mode
// cleared and the HUD as its menu.
void BallSelectionListiner::next() {
    ControllerScript::winningTeam = DataHandler::instance->mySelectedTeam; // until the match decides
    BasketBallConstants::hasaWatchedWCReward = false;
    TrainingModeManager::mode = TrainingModeManager::TraingMode::NULL_;
    MenuManager::state = MenuManager::MenuState::HUD_MENU;
    node().root().destroy();
    ControllerScript::LoadGamePlayScene();
}

} // namespace drovana
