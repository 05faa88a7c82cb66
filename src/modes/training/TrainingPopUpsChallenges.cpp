// One challenge: its set-ups, the attempts at each objective, and the way on to the next challenge.

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "menus/MenuManager.h"
#include "modes/training/ChallengeTime.h"
#include "modes/training/ChallengesSelector.h"
#include "modes/training/LockTimer.h"
#include "modes/training/TrainingPopUps.h"
#include "platform/Preferences.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

using enum TrainingPopUps::TutorialState;
using GameState = InGameState::GameState;
using Type = ChallengeScript::ChallegeType;

// Challenge 8 plays to 2 baskets and challenge 9, the next after it, to 5. Both go through
// playsToTargetScore.
constexpr int kFirstScoringChallenge = 8;

// Seconds.
constexpr float kHoldBeforeFinish = 3;
constexpr float kPauseAfterSuccess = 2;
constexpr float kPauseAfterFailure = 5;
constexpr float kPauseAfterLeavingCourt = 3;
constexpr float kPauseBeforeVerdict = 1;
constexpr float kPauseBeforeNextChallenge = 3;

} // namespace

// Lays the court out behind the objective panel with the clock stopped, and play waits for
// OnClick_ContinueObjective. Three types get their first step here; placeForObjective then sets or
// keeps the step by challenge number. The list of objectives must not be empty, as its front
// supplies the panel's text. Without a current match nothing is touched.
void TrainingPopUps::startChallenge() {
    const ChallengeMatch* match = ChallengesSelector::current();
    if (!match) return;
    ballHighligter->setActive(false);
    challenge = match->challengeData;
    challengeType = challenge.challengeType;
    if (challengeType == Type::DUNK) state = DUNK;
    if (challengeType == Type::PASSANDSHOOT) state = PASSANDSHOOT;
    if (challengeType == Type::STEAL) state = STEAL;

    if (AdController::instance) AdController::instance->showNativeBannerAd();
    SetUIOnObjectivePanel(false);
    headerText->text = ChallengeScript::headerOf(challengeType);
    objectiveText->text = upperCase(challenge.objectives.front());
    ObjectivePanel->setActive(true);
    Time::setScale(0);
    setUpObjective();
}

// Undoes what startChallenge did for the panel: the banner goes, the controls return and the clock
// runs again.
void TrainingPopUps::OnClick_ContinueObjective() {
    if (AdController::instance) AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::NATIVE);
    ObjectivePanel->setActive(false);
    SetUIOnObjectivePanel(true);
    Time::setScale(1);
}

// Starts an attempt, be it the first, a retry or the next objective. It reads currentObjective but
// leaves it alone, so a retry after a failure gets the same one. Clearing challengeHelperCalled
// lets the new attempt have a result. Neither score nor shootCount is reset, so baskets already
// made still count.
void TrainingPopUps::setUpObjective() {
    say(" ");
    court.clear();
    challengeHelperCalled = false;
    stealFlag = false;
    callMethod = false;
    gameState->PlayersActivation();
    joystickBtn->setActive(true);

    placeForObjective();
    gameState->state = GameState::PLAYING;
    gameState->ResetOpponentsAnimState();
}

void TrainingPopUps::placeForObjective() {
    const int objective = currentObjective;
    // An empty step keeps the current state, and an empty marker leaves the opponents unplaced.
    // Positions are looked up by objective, so the challenge needs an entry for each one it lists.
    const auto place = [this, objective](std::optional<TutorialState> step,
                                         std::optional<int> opponentMarker) {
        state = step.value_or(state);
        court.placeUsers(challenge.playerPos.at(objective));
        if (opponentMarker) court.placeOpponents(challenge.opponentPos.at(*opponentMarker));
        court.placeBall(challenge.ballPos.at(objective));
        if (!challenge.area.empty()) court.placeArea(challenge.area.at(objective));
    };
    switch (challenge.challengeNo) {
        case 0: return place({}, {});
        case 1: return place(DUNK, objective);
        case 2: return place({}, objective);
        // Opponents join only for the second objective, and take the first set of positions.
        case 3: return place(PASSANDSHOOT, objective == 1 ? std::optional(0) : std::nullopt);
        case 4: return place(PASSANDDUNK, 0);
        case 5: return place(STEALANDSHOOT, 0);
        case 6: return place(STEALANDDUNK, 0);
        // Each shot has its own child of the area: shootCount runs from 0 to 3 while shots remain,
        // and picks the one to show.
        case kShootingChallenge: place(SHOOT, {}); return court.area->child(shootCount).setActive(true);
        case kFirstScoringChallenge: place(SCORE, 0); return setUpScoring(2);
        case kFirstScoringChallenge + 1: court.placeBall(challenge.ballPos.front()); return setUpScoring(5);
        default: break;
    }
}

void TrainingPopUps::setUpScoring(int target) {
    state = SCORE;
    targetScore = target;
    for (const auto& part : {scorePanel, passBtn, shootBtn}) part->setActive(true);
}

void TrainingPopUps::stepChallenge() {
    switch (state) {
        case NO_OWNER:
            // callMethod remembers that the ball was away. The exchange clears it as it is read,
            // so regaining the ball prompts the pass once and not on each step.
            if (ballTimeWithoutPlayer > 0) {
                say("Pick the ball to perform passing");
                callMethod = true;
            } else if (std::exchange(callMethod, false)) {
                promptPass();
            }
            break;
        case STEAL: startStealCheck(kStealHoldTime); break;
        case STEALANDSHOOT:
        case STEALANDDUNK: startStealCheck(kHoldBeforeFinish); break;
        default: repromptAfterLoss();
    }
}

// stealFlag keeps a single check pending, however often stepChallenge asks. The countdown shows
// only for the plain steal, which must be held for 4 seconds; a steal that leads to a shot or dunk
// needs 3.
void TrainingPopUps::startStealCheck(float holdTime) {
    if (ballTimeWithoutPlayer > 0 || stealFlag) return;
    stealFlag = true;
    countdown->setActive(state == STEAL);
    after(holdTime, &TrainingPopUps::checkSteal);
}

void TrainingPopUps::checkSteal() {
    countdown->setActive(false);
    // The ball is away as the hold time ends, so the flag drops and stepChallenge can start a new
    // check. After a success it stays up until the next set-up, which prevents a second verdict on
    // the same steal.
    if (ballTimeWithoutPlayer > 0) {
        stealFlag = false;
        return;
    }
    shout("Great job", Tone::Praise);
    if (!promptChallengeFinish()) ChallengeCompleted(true);
}

// Decides whether the first half of a combined challenge leads on to a shot or a dunk. On false
// the caller ends the attempt as a success. A retry begins with the first half again, because
// placeForObjective puts the combined state back.
bool TrainingPopUps::promptChallengeFinish() {
    switch (challengeType) {
        case Type::PASSANDSHOOT:
        case Type::STEALANDSHOOT:
            enterStep(SHOOT);
            shout("Shoot the goal");
            shootBtn->setActive(true);
            leftArrow->setActive(true);
            pulse(*shootBtn);
            return true;
        case Type::PASSANDDUNK:
        case Type::STEALANDDUNK:
            beginDunkStep();
            if (modes::isOnChallengeLadder()) shout("Move inside dunk line with the ball");
            return true;
        default: return false;
    }
}

bool TrainingPopUps::playsToTargetScore() const {
    return challenge.challengeNo == kFirstScoringChallenge ||
           challenge.challengeNo == kFirstScoringChallenge + 1;
}

void TrainingPopUps::countChallengeBasket() {
    // An unreached target goes through the failure path merely to set the court up again. In
    // challenge 8 the first basket gives 1 >= 2, false, and a new attempt; the second gives 2 >= 2
    // and completes it.
    if (playsToTargetScore()) {
        scoreText->text = toText(++score);
        ChallengeCompleted(score >= targetScore);
    } else if (challenge.challengeNo == kShootingChallenge && ++shootCount < totalShoot) {
        placeForObjective();
        after(kPauseAfterSuccess, [this] { say(" "); });
    } else {
        ChallengeCompleted(true);
    }
}

void TrainingPopUps::ChallengeCompleted(bool success) {
    // The first result of an attempt stands. Later reports are dropped until setUpObjective opens
    // a new attempt.
    if (challengeHelperCalled) return;
    endAttempt();
    if (!success) {
        if (!playsToTargetScore()) shout("Challenge failed!", Tone::Failure);
        joystickBtn->setActive(false);
        after(kPauseAfterFailure, &TrainingPopUps::setUpObjective);
    } else if (currentObjective + 1 < std::ssize(challenge.objectives)) {
        ++currentObjective;
        after(kPauseAfterSuccess, &TrainingPopUps::setUpObjective);
    } else {
        completeChallenge();
    }
}

// Restarts the same objective without a verdict, after a shorter pause than a failure.
void TrainingPopUps::instantReset() {
    if (challengeHelperCalled) return;
    endAttempt();
    joystickBtn->setActive(false);
    after(kPauseAfterLeavingCourt, &TrainingPopUps::setUpObjective);
}

// Nothing that the attempt has set going may reach into the next one.
void TrainingPopUps::endAttempt() {
    challengeHelperCalled = true;
    isBetweenSteps = false;
    // Drops a pending steal check, among others. Callers queue their follow-up only after
    // endAttempt returns, since a cancel after that would drop the next set-up too.
    cancelDelayedCalls();
    hideControls();
    gameState->state = GameState::GAMEOVER;
    gameState->ChallengeEnd();
}

void TrainingPopUps::completeChallenge() {
    challengeHasCompleted = true;
    ChallengesSelector::instance->countCompletedChallenge();
    joystickBtn->setActive(false);
    // Both calls are queued now, so the verdict comes after 1 second and the ladder moves 2
    // seconds later.
    after(kPauseBeforeVerdict, [this] { shout("Challenge Completed!", Tone::Praise); });
    after(kPauseBeforeNextChallenge, [this] { advanceLadder(); });
}

void TrainingPopUps::advanceLadder() const {
    if (ChallengesSelector::instance->startNextChallenge()) return;
    // Reached when no next challenge starts. The transaction lasts to the end of the function and
    // so spans the completion mark, the full lock time and the completion time.
    const Preferences::Transaction transaction;
    Preferences::setInt("ChallengesCompleted", 1);
    Preferences::setFloat(LockTimer::kKey, LockTimer::kFullTime);
    ChallengeTime::SaveCompletionTime();
    challengeCompletedPanel->setActive(true);
}

void TrainingPopUps::OnClick_ChallengesCompletion() {
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    DataHandler::instance->mode = DataHandler::Mode::OFF;
    ControllerScript::LoadMenuScene();
}

} // namespace drovana
