/*
 * Settles a finished ladder match: it pays the coins, then books the result by moving
 * suddenDeathMatchNumber and storing whether the run is unbroken. A defeat or the last win also
 * removes the buttons for playing on. A replay is confirmed in a dialog, paid through Purse and
 * started only when the payment succeeds.
 */
#include "modes/knockout/KnockoutMatchEndMenuManager.h"

#include "core/AchievementManager.h"
#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/time/Time.h"
#include "menus/Purse.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "menus/dialogs/ToastDialogManager.h"
#include "menus/results/VictoryMenuListener.h"
#include "modes/knockout/SuddenDeathTournamentScript.h"
#include "platform/Preferences.h"
#include "platform/services/Analytics.h"

namespace drovana {
namespace {

constexpr const char* kRewardPrefix = "X ";

} // namespace

void KnockoutMatchEndMenuManager::settle(MatchResult result) {
    isPlayerWonMatch = !result.isLoss();
    if (!isPlayerWonMatch) return settleDefeat();

    pay(hub().coinsToWinSuddenDeathMatch, kRewardPrefix);
    // Matches count from 1 and this one is not booked yet: of 10 matches, number 10 is the last.
    // Booking first would make the test miss it.
    if (hub().suddenDeathMatchNumber == hub().suddenDeathTotalMatches) return settleLastWin();
    hub().knockoutMatchNumber = Preferences::oneMore(hub().knockoutMatchNumber);
    BasketBallConstants::SaveKnockoutStaticVariablesValue();
    bookResult();
}

void KnockoutMatchEndMenuManager::settleDefeat() {
    giveReward();
    removeWaysToPlayOn();
    ToastDialogManager::message = "Oops.. Knocked Out.";
    pay(hub().coinsEarnKnockoutLose, kRewardPrefix);
    bookResult();
}

void KnockoutMatchEndMenuManager::settleLastWin() {
    removeWaysToPlayOn();
    Analytics::customEvent("Win", {{"knockout", 1}});
    BasketBallConstants::KnockoutQuitAndResetStaticVariables();
    AchievementManager::unlockOnce(AchievementManager::AchievementNames::WINKNOCKOUT);
    // The booking is handed to award() instead of being called here, so award() decides when it
    // runs.
    VictoryMenuListener::award([this] { bookResult(); });
}

void KnockoutMatchEndMenuManager::removeWaysToPlayOn() {
    nextMatchButton->destroy();
    restartMatchButton->destroy();
}

// A win moves the run to the next match. A defeat leaves the number alone, so the ladder still
// points at the team that won, and stores 0 to mark the run as broken.
void KnockoutMatchEndMenuManager::bookResult() {
    hub().isSuddenMatchWinner = isPlayerWonMatch ? 1 : 0;
    if (isPlayerWonMatch) ++hub().suddenDeathMatchNumber;
    Preferences::setInt(SuddenDeathTournamentScript::kUnbrokenKey, hub().isSuddenMatchWinner);
    BasketBallConstants::saveSuddenDeathTournament();
}

// Only a won match can be replayed, and its opponent is met again.
void KnockoutMatchEndMenuManager::takeBackWin() {
    // Undoes only the step that bookResult() made: after a win in match 4 the number is 5 and goes
    // back to 4. The unbroken mark stays, as the run has not been lost.
    --hub().suddenDeathMatchNumber;
    BasketBallConstants::saveSuddenDeathTournament();
}

void KnockoutMatchEndMenuManager::nextMatchButtonClicked() {
    leaveFor(MenuManager::MenuState::KNOCKOUT_MENU);
    node().root().destroy();
}

void KnockoutMatchEndMenuManager::restartButtonClicked() {
    Time::setScale(1);
    isRestartButtonClicked = true;
    AlertDialogManager::ask("restart match?", *this,
                            &KnockoutMatchEndMenuManager::AlertDialogConfirmButtonClicked);
}

void KnockoutMatchEndMenuManager::AlertDialogConfirmButtonClicked() {
    // Ends the subscription before acting, so a later confirmation from another dialog does not
    // buy a replay.
    AlertDialogManager::AlertDialogConfirmButtonClicked.unsubscribe(*this);
    const bool isPaid = Purse::buy("Replay Match", hub().coinsToRestartSuddenDeathMatch, [this] {
        // Handed to the purchase, so that taking back the win belongs to the payment and not to a
        // later step.
        if (isRestartButtonClicked) takeBackWin();
    });
    if (isPaid && isRestartButtonClicked) restartMatchForCoins();
}

void KnockoutMatchEndMenuManager::AlertDialogCancelButtonClicked() {
    BasketBallConstants::KnockoutQuitAndResetStaticVariables();
    leaveFor(MenuManager::MenuState::MAIN_MENU);
}

} // namespace drovana
