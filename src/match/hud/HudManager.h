#pragma once

#include "match/hud/ButtonPanel.h"

namespace drovana {

class Picture;
class Slider;
class SplashManager;

// The arena's HUD: the scoreboard, the stamina bar, and which of the action buttons show.
class HudManager : public ButtonPanel {
public:
    static inline Ref<HudManager> instance;

    Ref<Node> blockButton;
    Ref<Node> shootButton;
    Ref<Label> dunkText; // dunks left

    // Team 1 is the user's.
    Ref<Node> scoreHud;
    Ref<Label> team1Name;
    Ref<Label> team1goal;
    Ref<Picture> team1flag;
    Ref<Label> team2Name;
    Ref<Label> team2goal;
    Ref<Picture> team2flag;

    // Shows the caption for as long as there is one, and otherwise both scores.
    Ref<Label> score;
    std::string caption;

    Ref<Node> extraTime; // the round-break timer: its first child has the Label

    Ref<Node> playersprintBar;
    Ref<Picture> playersprintFiller;
    float sprintDuration = 100; // seconds of carrying the ball
    float sprintCounter = 100;

    // The camera keeps its offset in these two, which run from 0 to 1.
    Ref<Slider> camX;
    Ref<Slider> camY;
    Ref<Label> testCameraState; // optional

    Ref<SplashManager> splashScript; // found on the same node

    void onPause() { pause(); }
    static void LoadTeams();

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;

    void updateStamina();
    void spendStamina();
    void showStamina();
    void updatePassAndBlockButtons();
    void updateShootAndDunkButtons();
    void updateTexts();
};

} // namespace drovana
