#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class Label;
class Picture;
class Slider;

// The screen before every match. It sets the opponent's strength from the progress of the running mode,
// draws the opponent of a quick match, and lets the player choose the match's length.
class VersusMenuListener final : public Component {
public:
    // A bar with its percentage.
    struct Gauge {
        Ref<Slider> slider;
        Ref<Label> label;

        void show(float percent) const;
    };

    Ref<Label> team1Name;
    Ref<Label> team2Name;
    Ref<Picture> team1Flag;
    Ref<Picture> team2Flag;
    Ref<Picture> mykit;
    Ref<Picture> enemykit;
    Ref<Label> time;
    Ref<Node> opponentButtons; // for a quick match only

    Gauge playerWinRatio;
    Gauge playerAccuracy;
    Gauge playerQuickness;
    Gauge opponentDefense;
    Gauge opponentAccuracy;
    Gauge opponentQuickness;

    // A level outside the strength table keeps the last opponent's values.
    void setupOpponentTeams(int OpponentTeamNumber);

    void startMatchButtonClicked();
    void backButtonClicked();
    void TeamUpgradeButton(); // the line-up
    void OpenTeamUpgrades();
    void LeftArrowClick();
    void RightArrowClick();
    void buttonUpClicked();
    void buttonDownClicked();
    static void easyButtonClicked();
    static void mormalButtonClicked();
    static void hardButtonClicked();

private:
    void onCreate() override;

    void showOwnStrength();
    void setUpOpponentOfMode();
    void setTeam();
    void setTeamValues();
    void showOpponent();
    void drawKits();
    void changeMatchLength(int step);

    static constexpr int kHighestButtonLevel = 11;

    // The strength level that the opponent buttons step through. It starts one past the top, so that the
    // first press either way lands on a level.
    int TeamNum = kHighestButtonLevel + 1;
    int maxRange = 3; // teams in the region of the drawn opponent
};

} // namespace drovana
