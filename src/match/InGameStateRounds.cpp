// When the clock reaches the end of a round it stops, and play goes on for a short break. Then the teams
// change ends, or the match is decided.

#include <algorithm>

#include "core/AchievementManager.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/GameStatsScript.h"
#include "core/SoundManager.h"
#include "core/TeamManagementScript.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "match/Camera_Game.h"
#include "match/CutManager.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"
#include "match/hud/ScorerTimeHUD.h"
#include "platform/Log.h"

namespace drovana {
namespace {

using Achievement = AchievementManager::AchievementNames;

constexpr float kBreakLength = 10; // seconds
// A clock that stands still before minute 11 starts no break. The first round ends at minute 20,
// well past this limit.
constexpr int kEarliestBreak = 11; // clock minutes
constexpr Color kBreakClockColor{1, 0, 0, 1};
const vec3 kToss{0, 4, 0}; // units a second

void paintClock(Color color) {
    if (auto* clock = findWithTag<Label>(tags::kTimer)) clock->color = color;
}

// The dunk point is looked up once and shared by the whole roster, so it has to be set again
// whenever the teams change ends.
void aimAt(const Roster& team, const char* dunkPointTag) {
    Node* dunkPoint = findWithTag(dunkPointTag);
    for (Player& player : team) player.dunkTransformation = dunkPoint;
}

} // namespace

// The cast drops any fraction of a quick match's number of rounds.
int InGameState::roundsToPlay() {
    return modes::isQuickMatch() ? static_cast<int>(TeamManagementScript::NUMBER_OF_ROUNDS) : kRoundsPerMatch;
}

// Integer division gives the number of finished rounds: minute 19 gives 0, minute 20 gives 1.
// Storing the new number makes this act once per boundary, and the stopped clock is what lets
// countRoundBreak begin.
void InGameState::detectRoundEnd() {
    const int roundsOnTheClock = scorerTime->minutes / kMinutesPerRound;
    if (roundsOnTheClock == currentRoundNumber) return;
    currentRoundNumber = roundsOnTheClock;
    scorerTime->isTimeRunning = false;
}

// Adds up frame time while the clock stands still, and starts the next round once ten seconds are
// reached. A cut scene, a fresh basket or a celebration holds the count where it is.
void InGameState::countRoundBreak() {
    if (modes::isPractice() || scorerTime->isTimeRunning || scorerTime->minutes < kEarliestBreak) return;
    if (CutManager::instance->isShowing() || state == GameState::SCORED || state == GameState::CELEBRATION)
        return;

    // The count also stands still while a thrower aims, so the round cannot end under his hands.
    const bool isAiming = state == GameState::THROW_IN_CHASING;
    if (timeAfterRoundBreak >= kBreakLength) {
        timeAfterRoundBreak = kBreakLength;
    } else if (!isAiming) {
        timeAfterRoundBreak += Time::delta();
    }

    Node& breakTimer = *HudManager::instance->extraTime;
    breakTimer.setActive(true);
    breakTimer.child(0).get<Label>()->text = toText(timeAfterRoundBreak, 2);
    paintClock(kBreakClockColor);
    // The round ends in the frame that fills the count: 9.99 plus a frame of 0.02 passes this test
    // at once.
    if (timeAfterRoundBreak < kBreakLength || isAiming) return;

    paintClock(Color{});
    scorerTime->node().local.scale = vec3(1);
    // currentRoundNumber counts finished rounds, so after minute 20 it is 1 and round 2 is
    // announced. The call restarts the clock and clears the count, which keeps the next frame from
    // coming here again.
    notifyRoundUpInHUD(currentRoundNumber + 1);
    breakTimer.setActive(false);
}

// Takes the number of the round about to start. In a match of four rounds, 5 means that the last
// one is over and the result is due.
void InGameState::notifyRoundUpInHUD(int roundNumber) {
    DataHandler& hub = *DataHandler::instance;
    scorerTime->isTimeRunning = true;
    node().get<Camera_Game>()->isPassing = false;
    blowWhistle();
    // This must come before the new number is stored, because the test is meant for the number
    // held until now.
    if (hub.CURRENT_ROUND_NUMBER <= kRoundsPerMatch) exchangeCourts();
    publishScores();
    hub.CURRENT_ROUND_NUMBER = roundNumber;

    if (roundNumber > roundsToPlay()) {
        gamefinished();
        instantiate(hub.Menu_Summary);
        // gamefinished has set `decided`, so prepareKickOff returns early and no throw-in follows
        // from this state.
        state = GameState::PREPARE_TO_KICK_OFF;
    } else {
        state = GameState::ROUNDUP;
        CutManager::instance->changeState(CutManager::CutState::ROUNDUP);
    }

    forEveryPlayer([](Player& player) { player.resetToInitialPosition(); });
    sphere->node().setPosition(center->position());
    sphere->owner = nullptr;
    // Otherwise the next throw-in would still be given by the ring of the old basket.
    hasGoal = false;
    timeAfterRoundBreak = 0;
}

// The tag on playerBucket is the only record of who plays where, and each call flips it.
// prepareKickOff and swapPositions read it, so both rings and both dunk points must change
// together.
void InGameState::exchangeCourts() {
    const bool backToFirstEnds = !playerBucket->hasTag(tags::kUserRing);
    playerBucket->setTag(backToFirstEnds ? tags::kUserRing : tags::kComputerRing);
    opponentBucket->setTag(backToFirstEnds ? tags::kComputerRing : tags::kUserRing);
    aimAt(players, backToFirstEnds ? tags::kUserDunkPoint : tags::kComputerDunkPoint);
    aimAt(opponents, backToFirstEnds ? tags::kComputerDunkPoint : tags::kUserDunkPoint);
    // Only the turn back to 0 happens here; the half turn is made in swapPositions.
    if (backToFirstEnds) turnTeams(0);
}

// Call it once for each exchange, after exchangeCourts has set the tags. changeEnds mirrors the
// home spots, so a second call would undo the first.
void InGameState::swapPositions() {
    Player::playerSpeedFactor = 0;
    Player::enemySpeedFactor = 0;
    turnTeams(playerBucket->hasTag(tags::kComputerRing) ? -180 : 0);
    forEveryPlayer([](Player& player) {
        player.changeEnds();
        player.changeAnimState(Player::AnimationState::IDLE);
    });

    sphere->owner = nullptr; // someone may have brushed it on his way home
    sphere->rb->setSimulated(true);
    sphere->rb->setVelocity(kToss);
}

void InGameState::turnTeams(float degrees) {
    for (const Ref<Node>& parent : {playerParent, opponentParent}) {
        if (parent) parent->setRotation(rotationAbout(kUp, degrees));
    }
}

// `decided` is set first, so callThrowIn refuses any restart from here on.
void InGameState::gamefinished() {
    Log::info("InGameState::gamefinished");
    decided = true;
    forEveryPlayer([](Player& player) { player.state = Player::Player_State::GO_ORIGIN; });
    recordResult();
    publishScores();
    displayMatchEndMenu();
    sphere->owner = nullptr;
    sphere->node().setPosition(center->position());
}

void InGameState::recordResult() const {
    // The two tests are independent, so a score of 10 unlocks both.
    if (score_local >= 7) AchievementManager::unlockOnce(Achievement::MAKE7GOALS);
    if (score_local >= 10) AchievementManager::unlockOnce(Achievement::MAKE10GOALS);

    ControllerScript::matchDraw = score_local == score_visiting;
    ControllerScript::recordMatchResult(score_local, score_visiting);
    if (score_local > score_visiting) {
        ControllerScript::winningTeam = DataHandler::instance->mySelectedTeam;
    } else if (score_local < score_visiting) {
        ControllerScript::winningTeam = ControllerScript::team2Name;
    } else {
        // A draw must not leave an earlier winner's name behind.
        ControllerScript::winningTeam.clear();
    }
}

void InGameState::publishScores() const {
    GameStatsScript::ownTeamGoals = score_local;
    GameStatsScript::otherTeamGoals = score_visiting;
}

void InGameState::displayMatchEndMenu() {
    for (const char* tag : {tags::kHud, tags::kJoystick}) {
        if (Node* control = findWithTag(tag)) control->setActive(false);
    }
    SoundManager::instance->playMenuBgMusic();
}

void InGameState::roundUpNotificationAnimatinoCompleted() {
    // The label shrinks to nothing almost at once, but its node is not switched off.
    if (roundCounterLabelObject) scaleTo(*roundCounterLabelObject, vec3(0), {.duration = 0.001F});
}

} // namespace drovana
