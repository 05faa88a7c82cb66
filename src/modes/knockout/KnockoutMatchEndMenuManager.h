#pragma once

#include "menus/results/MatchEndScreen.h"

namespace drovana {

// The end of a match on the knockout ladder, where a draw counts as a win. The result is booked as the screen
// opens, in the same save as its coins; a replay of a won match takes the win back.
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
    static void takeBackWin();

    bool isRestartButtonClicked = false;
};

} // namespace drovana
