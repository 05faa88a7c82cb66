#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Label;
class Picture;

// The scores and stamina after a round. Its button starts the next round or, after the last, the line-up.
class SummaryMenuManager : public Component {
public:
    Ref<Label> title;
    Ref<Node> content;
    Ref<Node> background;

    // Team 1 is the user's.
    Ref<Label> name_team1;
    Ref<Label> name_team2;
    Ref<Label> goals_team1;
    Ref<Label> goals_team2;
    Ref<Picture> flag_team1;
    Ref<Picture> flag_team2;
    Ref<Picture> P_Fill; // stamina
    Ref<Picture> O_Fill;

    // The round that has just ended was the last.
    static bool isMatchOver();

    void continueButtonClicked();
    void CheckStaminaUpdate(float stamina) { run(SetPlayerStamina(stamina)); }
    Routine SetPlayerStamina(float stamina);
    void callHalfSummaryAd();
    void updateData();
    static void CallAnanalytics();
    static void displayRateUsDialog();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void showTitle();

    Ref<Node> mobileJoystick;
};

} // namespace drovana
