#pragma once

#include "engine/scene/Node.h"
#include "menus/MenuManager.h"
#include "menus/results/MatchResult.h"

namespace drovana {

class Label;
class Picture;

// What the end screens of all modes share. One stops the game, shows the coins earned, and after OK the score
// and the mode's own buttons.
class MatchEndScreen : public Component {
public:
    Ref<Node> reward;  // the coins earned
    Ref<Node> summary; // the score
    Ref<Node> ok;
    Ref<Node> buttons;

    Ref<Label> mygoalText;
    Ref<Label> enemyGoalText;
    Ref<Label> myCountryText;
    Ref<Label> enemyCountryText;
    Ref<Picture> myflag;
    Ref<Picture> enemyflag;
    Ref<Label> coinsEarn;

    bool isPlayerWonMatch = false;

    // Where a finished match leads: in the arena to the running mode's end screen, if it has one, and in the
    // menus back to the versus screen. The caller closes its own screen.
    static void openForRunningMode();

    void okclicked();

    // Passes over the reward to the score.
    void giveReward();

protected:
    // Pays the match and books it in the mode's progress. The preferences that it writes are saved as one.
    virtual void settle(MatchResult result) = 0;

    // Adds the coins and shows their number.
    void pay(int coins, const char* prefix = "");

    // Both set the game's time running again.
    static void leaveFor(MenuManager::MenuState menu);
    static void playAgain();

private:
    void onCreate() final;

    void showResult(MatchResult result);
};

} // namespace drovana
