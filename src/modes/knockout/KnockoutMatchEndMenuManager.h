#pragma once

#include "menus/results/MatchEndScreen.h"

namespace drovana {

// The end of a match on the knockout ladder, where a draw counts as a win. The result is booked when the
// player leaves, so that a win can be replayed; only the last one is booked at once, with its prize.
class KnockoutMatchEndMenuManager final : public MatchEndScreen {
public:
    Ref<Node> nextMatchButton;
    Ref<Node> restartMatchButton;

    void nextMatchButtonClicked();
    void QuitMatchButtonClicked() { nextMatchButtonClicked(); }
    void restartButtonClicked();
    void AlertDialogConfirmButtonClicked();
    static void restartMatchForCoins() { playAgain(); }
    static void AlertDialogCancelButtonClicked();

private:
    void settle(MatchResult result) override;

    void settleDefeat();
    void settleLastWin();
    void removeWaysToPlayOn();
    void bookResult();

    bool isRestartButtonClicked = false;
    bool isBooked = false;
};

} // namespace drovana
