/*
 * Holds the game still between rounds, shows the score and stamina, and then resumes play or ends
 * the match. onCreate stops game time, and continueButtonClicked starts it again and removes the
 * panel. isMatchOver decides both the title and the way out. Stamina lives in
 * DataHandler::FillBar, which seeds the player's bar and follows it as it fills; a revive runs the
 * same routine with a new target.
 */
#include "menus/match/SummaryMenuManager.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/GameStatsScript.h"
#include "core/SoundManager.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "match/Camera_Game.h"
#include "match/InGameState.h"
#include "match/Tags.h"
#include "modes/SimulateAndReviveHandler.h"
#include "platform/Log.h"
#include "platform/services/Analytics.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

constexpr int kMostSummariesCounted = 5;
constexpr float kAdDelay = 2;             // seconds
constexpr float kOpponentFillTime = 2;    // seconds
// After one second of game time the share is 0.1, so a frame then covers a tenth of the gap that
// is left.
constexpr float kFillAcceleration = 0.1F; // of the share filled in each frame, a second

// A level match leaves the last winner standing.
void recordWinner() {
    const int lead = GameStatsScript::ownTeamGoals - GameStatsScript::otherTeamGoals;
    if (lead != 0)
        DataHandler::instance->winner = lead > 0 ? DataHandler::Winner::PLAYER : DataHandler::Winner::AI;
}

void leaveForLineUp(InGameState& match) {
    Log::info("---Game Over");
    match.state = InGameState::GameState::GAMEOVER;
    ControllerScript::lineUpMenuCalled();
    if (!AdController::instance) return;
    // ChangeState takes no argument, so the state has to be in place before the call.
    AdConstants::currentState = AdConstants::States::OnGameOver;
    AdController::instance->ChangeState();
}

} // namespace

bool SummaryMenuManager::isMatchOver() {
    // The round number has already moved on when the panel opens. With 4 rounds to play, 4 means
    // that round 3 has ended and one is left, and 5 means that the match is over.
    return DataHandler::instance->CURRENT_ROUND_NUMBER > InGameState::roundsToPlay();
}

void SummaryMenuManager::onCreate() {
    // The stored count stops at 5, so later summaries no longer write it.
    if (const int seen = DataHandler::GetValue(); seen < kMostSummariesCounted)
        DataHandler::Setvalue(seen + 1);
    // The bars fill in game time: they wait while the offer holds the game still.
    tweenValue(node(), O_Fill->fill, Random::real(0.2F, 0.8F), {.duration = kOpponentFillTime},
               [this](float fill) { O_Fill->fill = fill; });
    run(SetPlayerStamina(DataHandler::FillBar));

    Time::setScale(0);
    mobileJoystick = findWithTag(tags::kJoystick);
    if (mobileJoystick) mobileJoystick->setActive(false);

    // The labels are filled before the content is shown, so that no old text appears.
    updateData();
    content->setActive(true);
    // Runs in real time, because game time has just been stopped and the panel would otherwise
    // stay at scale 0.
    scaleFrom(*background, vec3(0), {.duration = 1, .inRealTime = true});
    after(kAdDelay, &SummaryMenuManager::callHalfSummaryAd);
    DataHandler::instance->SpawnARandomPopUp();
    showTitle();
}

void SummaryMenuManager::onEnable() {
    // Paired with onDisable, so that a disabled or removed panel is not called for a revive.
    SimulateAndReviveHandler::ReViveStamina.subscribe(*this, &SummaryMenuManager::CheckStaminaUpdate);
}

void SummaryMenuManager::onDisable() {
    SimulateAndReviveHandler::ReViveStamina.unsubscribe(*this);
}

void SummaryMenuManager::showTitle() {
    if (!isMatchOver()) {
        // One less than the current number, which already belongs to the next round: at 3 the
        // title reads "Round 2".
        title->text = "Round " + toText(DataHandler::instance->CURRENT_ROUND_NUMBER - 1);
        return;
    }
    title->text = "SUMMARY";
    recordWinner();
    CallAnanalytics();
}

void SummaryMenuManager::updateData() {
    const DataHandler& hub = *DataHandler::instance;
    name_team1->text = hub.mySelectedTeam;
    name_team2->text = ControllerScript::team2Name;
    flag_team1->sprite = hub.myflag(hub.mySelectedTeam);
    flag_team2->sprite = hub.myflag(ControllerScript::team2Name);
    goals_team1->text = toText(GameStatsScript::ownTeamGoals);
    goals_team2->text = toText(GameStatsScript::otherTeamGoals);
}

Routine SummaryMenuManager::SetPlayerStamina(float stamina) {
    // A real-time wait, since a wait in game time would not end while the scale is 0.
    co_await realSeconds(1);
    P_Fill->fill = 0;
    float share = 0;
    // A target of 0 or less skips the loop, which leaves the bar empty and FillBar unchanged.
    while (stamina > P_Fill->fill) {
        share = std::min(share + Time::delta() * kFillAcceleration, 1.0F);
        // With a target of 0.8, a fill of 0.3 and a share of 0.1, the bar gains 0.05. The cap of 1
        // keeps a step from passing the target.
        P_Fill->fill += share * (stamina - P_Fill->fill);
        // stamina is a copy, so writing FillBar here does not move the target.
        DataHandler::FillBar = P_Fill->fill;
        co_await nextFrame();
    }
}

void SummaryMenuManager::callHalfSummaryAd() {
    if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
}

void SummaryMenuManager::CallAnanalytics() {
    Log::info("{}", ControllerScript::winningTeam);
    // Only a first completed match is reported, and not when the user is playing for the first
    // time.
    if (!BasketBallConstants::isUserCompleteingMatchFirstTime() ||
        BasketBallConstants::isUserPlayingFirstTime())
        return;

    BasketBallConstants::userCompleteingMatchFirstTime();
    const bool won = ControllerScript::winningTeam == DataHandler::instance->mySelectedTeam;
    // A draw is tested first, so won only matters when there is a winner. The trailing spaces are
    // part of the event's name and keys; trimming them would split the counts.
    Analytics::customEvent("Match Complete ", {{ControllerScript::matchDraw ? "Draw "
                                                : won                       ? "Win "
                                                                            : "Lost ",
                                                1}});
}

void SummaryMenuManager::displayRateUsDialog() {
    const int played = ControllerScript::totalNumberOfMatchesPlayed();
    // Zero is also even, hence the first test. The dialog appears after 2, 4, 6 matches and so on,
    // until the user has rated.
    if (played != 0 && played % 2 == 0 && !ControllerScript::hasUserRatedApp()) {
        instantiate(DataHandler::instance->Menu_RateUs);
    }
}

void SummaryMenuManager::continueButtonClicked() {
    // The match state sits on the main camera's node, which must exist, as the result is used
    // unchecked.
    InGameState& match = *findWithTag<InGameState>(tags::kMainCamera);
    match.swapPositions();
    SoundManager::instance->playinGameBgMusic();
    match.node().get<Camera_Game>()->isPassing = true;
    // Restored before the branch, because the next round and the line-up both follow from here.
    Time::setScale(1);

    if (isMatchOver()) {
        leaveForLineUp(match);
    } else {
        match.state = InGameState::GameState::PLAYING;
        // Only a further round needs the joystick; after the last it stays hidden.
        if (mobileJoystick) mobileJoystick->setActive(true);
    }
    node().root().destroy();
}

} // namespace drovana
