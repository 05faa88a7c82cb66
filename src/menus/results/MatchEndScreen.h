#pragma once

#include "menus/results/EndScreen.h"
#include "menus/results/MatchResult.h"

namespace drovana {

// The end screen of a match, with both teams.
class MatchEndScreen : public EndScreen {
public:
    Ref<Label> enemyGoalText;
    Ref<Label> enemyCountryText;
    Ref<Picture> enemyflag;

    bool isPlayerWonMatch = false;

    // Where a finished match leads: in the arena to the running mode's end screen, if it has one, and in the
    // menus back to the versus screen. The caller closes its own screen.
    static void openForRunningMode();

protected:
    // Pays the match and books it in the mode's progress. The preferences that it writes are saved as one.
    virtual void settle(MatchResult result) = 0;

    // Sets the game's time running again.
    static void playAgain();

private:
    void conclude() final;
};

} // namespace drovana
