/*
 * Takes one challenge through its objectives. An attempt is set up on the court, judged through
 * SetOwner or a direct call to ChallengeCompleted, and followed by a retry, the next objective or
 * the verdict. Player events switch the buttons meanwhile. hasResult closes an attempt at its
 * first result, and setUpObjective opens the next one.
 */
#include "modes/training/ChallengeController.h"

#include "engine/ui/Label.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "modes/training/ChallengesSelector.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr int kLastSetUp = 4;
constexpr int kFirstAttackedSetUp = 3;

// Seconds.
constexpr float kHeadStart = 1;
constexpr float kPauseAfterSuccess = 2;
constexpr float kPauseAfterFailure = 1;
constexpr float kPauseBeforeVerdict = 1;
constexpr float kPauseAfterVerdict = 3;

} // namespace

void ChallengeController::onCreate() {
    if (!modes::isOldChallenge()) return node().destroy();
    instance = this;
}

void ChallengeController::onEnable() {
    // An object that onCreate turned away is not the instance and must not subscribe.
    if (instance.get() != this) return;
    Player::ownerAssigned.subscribe(*this, [this] { showButtons(!hasResult); });
    Player::hasShoot.subscribe(*this, [this] { shootButton->setActive(false); });
    Player::hasPassed.subscribe(*this, [this] { passButton->setActive(false); });

    // With no challenge chosen the default data stays, whose number -1 makes setUpObjective stop
    // at an empty court.
    if (const ChallengeMatch* match = ChallengesSelector::current()) challenge = match->challengeData;
    challegeType = challenge.challengeType;
}

// Not sooner, or the training settings would hide the opponent again.
void ChallengeController::onStart() {
    if (instance.get() == this) setUpObjective();
}

void ChallengeController::onDisable() {
    for (auto* event : {&Player::ownerAssigned, &Player::hasShoot, &Player::hasPassed})
        event->unsubscribe(*this);
}

void ChallengeController::setUpObjective() {
    hasResult = false;
    showButtons(false);
    court.clear();
    Player::playerHasBall = false;
    if (challenge.challengeNo < 0 || challenge.challengeNo > kLastSetUp) return;

    court.placeUsers(challenge.playerPos.at(currentObjective));
    court.placeBall(challenge.ballPos.at(currentObjective));
    if (challenge.opponentPos.empty()) return;

    const bool attacks = challenge.challengeNo >= kFirstAttackedSetUp;
    // Set-ups 3 and 4 share one line-up of opponents between their objectives; the earlier ones
    // have an entry for each.
    court.placeOpponents(challenge.opponentPos.at(attacks ? 0 : currentObjective));
    if (!attacks) return;
    after(kHeadStart, [opponent = court.match->opponents[ChallengeCourt::kFirstOpponent]] {
        opponent->state = Player::Player_State::OPONENT_ATTACK;
    });
}

void ChallengeController::showButtons(bool shown) const {
    passButton->setActive(shown);
    shootButton->setActive(shown);
    // Hiding includes the dunk button, but showing leaves it to DunkArea, since it depends on
    // where the player stands.
    if (!shown) dunkButton->setActive(false);
}

void ChallengeController::SetOwner(Player& owner) {
    ballHolder = owner;
    const int number = challenge.challengeNo;
    // Here getting the ball is the whole task: in challenges 0, 3 and 4, and in the first
    // objective of challenge 1.
    if (number == 0 || number == 3 || number == 4 || (number == 1 && currentObjective == 0))
        ChallengeCompleted(true);
}

void ChallengeController::ChallengeCompleted(bool success) {
    // The exchange marks the attempt as judged and tells whether it already was, so a second
    // result during the pause is dropped.
    if (std::exchange(hasResult, true)) return;
    if (!success) return after(kPauseAfterFailure, &ChallengeController::setUpObjective);
    // With 3 objectives, 0 and 1 lead on to the next, and 2 goes on to the verdict.
    if (currentObjective + 1 < std::ssize(challenge.objectives)) {
        ++currentObjective;
        return after(kPauseAfterSuccess, &ChallengeController::setUpObjective);
    }
    showButtons(false);
    Player::playerHasBall = false;
    ChallengesSelector::instance->countCompletedChallenge();
    after(kPauseBeforeVerdict, [this] { message->text = "Great Job"; });
    // Both delays count from now: the message comes after 1 second and the ladder moves on after 1
    // + 3 = 4.
    after(kPauseBeforeVerdict + kPauseAfterVerdict, [this] { advanceLadder(); });
}

void ChallengeController::advanceLadder() const {
    if (ChallengesSelector::instance->startNextChallenge()) return;
    Preferences::saveInt("ChallengesCompleted", 1);
    completionPanel->setActive(true);
}

} // namespace drovana
