#pragma once

#include "engine/scene/Node.h"
#include "menus/MenuManager.h"

namespace drovana {

class Label;
class Picture;

// What the end screens of all modes share. One stops the game, shows the coins earned, and after OK the score
// and the mode's own buttons.
class EndScreen : public Component {
public:
    Ref<Node> reward;  // the coins earned
    Ref<Node> summary; // the score
    Ref<Node> ok;
    Ref<Node> buttons;

    Ref<Label> mygoalText;
    Ref<Label> myCountryText;
    Ref<Picture> myflag;
    Ref<Label> coinsEarn;

    void okclicked();

    // Passes over the reward to the score.
    void giveReward();

protected:
    // Shows the score and pays for it. The preferences that it writes are saved as one.
    virtual void conclude() = 0;

    static void showPoints(Label& label, int points);

    // Adds the coins and shows their number.
    void pay(int coins, const char* prefix = "");

    // Sets the game's time running again.
    static void leaveFor(MenuManager::MenuState menu);

private:
    void onCreate() final;
};

} // namespace drovana
