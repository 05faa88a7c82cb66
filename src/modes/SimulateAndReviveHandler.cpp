/*
 * Turns a watched video into one of two rewards, chosen by the name of the node passed to
 * GetRewarded(). That method subscribes to the ad events, WatchAd() pays out, and OnCancleReward()
 * drops the subscriptions after a reward, a cancelled or absent video, or when the button is
 * disabled.
 */
#include "modes/SimulateAndReviveHandler.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/GameStatsScript.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "match/InGameState.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"
#include "menus/results/MatchEndScreen.h"
#include "platform/Log.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

constexpr int kSummariesBeforeRefill = 2;
constexpr float kFullSprint = 100; // seconds

void refillStamina() {
    if (HudManager::instance) HudManager::instance->sprintCounter = kFullSprint;
    DataHandler::FillBar = 1;
    DataHandler::isRevivedStamina = true;
    SimulateAndReviveHandler::ReViveStamina.raise(1);
}

// Otherwise it would go on behind the end screen as soon as a dialog there lets the time run.
void callOffMatch() {
    auto* match = findWithTag<InGameState>(tags::kMainCamera);
    if (!match) return;
    match->state = InGameState::GameState::GAMEOVER;
    match->displayMatchEndMenu();
}

} // namespace

void SimulateAndReviveHandler::onStart() {
    if (node().name != kRefillButton) return;
    // The refill is offered only when the bar is not full and GetValue() has reached 2.
    if (DataHandler::FillBar == 1 || DataHandler::GetValue() < kSummariesBeforeRefill)
        node().setActive(false);
}

void SimulateAndReviveHandler::GetRewarded(Node& nam) {
    CurrentObjectName = nam.name;
    CurrentObject = nam;
    // Leaves before subscribing, so there is nothing to undo when no ad can be asked for.
    if (!AdController::instance) return;
    // Subscribed before ShowAd(), so that even an immediate answer is heard.
    AdController::gaveRewardMethod.subscribe(*this, &SimulateAndReviveHandler::WatchAd);
    AdController::cancelRewardedAdMethod.subscribe(*this, &SimulateAndReviveHandler::OnCancleReward);
    AdController::noRewardedVideoMethod.subscribe(*this, &SimulateAndReviveHandler::OnCancleReward);
    AdController::instance->ShowAd(AdController::AdType::REWARDED);
}

void SimulateAndReviveHandler::WatchAd() {
    // Reading the flag also clears it, so one watched video pays only once.
    if (!std::exchange(AdConstants::sawRewarded, false)) return;
    if (CurrentObjectName == kRefillButton) refillStamina();
    if (CurrentObjectName == kSimulateButton) {
        DataHandler::isSimulate = true;
        GenrateResult();
    }
    OnCancleReward();
    // A simulated match has already destroyed the root above this button by now, so the reference
    // is tested before use.
    if (CurrentObject) CurrentObject->setActive(false);
}

void SimulateAndReviveHandler::OnCancleReward() {
    AdController::gaveRewardMethod.unsubscribe(*this);
    AdController::cancelRewardedAdMethod.unsubscribe(*this);
    AdController::noRewardedVideoMethod.unsubscribe(*this);
}

void SimulateAndReviveHandler::GenrateResult() {
    Log::info("Result Created");
    // The ranges do not meet: the lowest own score, 12, beats the highest other score, 10, so the
    // result is a win.
    GameStatsScript::ownTeamGoals = Random::integer(12, 20);
    GameStatsScript::otherTeamGoals = Random::integer(5, 10);
    ControllerScript::winningTeam = DataHandler::instance->mySelectedTeam;
    ControllerScript::matchDraw = false;
    ControllerScript::recordMatchResult(GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals);
    callOffMatch();
    InstentiateMenu();
}

void SimulateAndReviveHandler::InstentiateMenu() {
    // The end screen is opened first, because the next line destroys the tree that this button
    // belongs to.
    MatchEndScreen::openForRunningMode();
    node().root().destroy();
}

} // namespace drovana
