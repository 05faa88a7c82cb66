#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace drovana {

class Label;
class Slider;

// The achievements screen, with the player's level and a bar that fills up to the share of matches won.
class AchievementsMenuListener final : public Component {
public:
    Ref<Node> menuItemsWidget;
    Ref<Label> achievementsLabel;
    Ref<Label> levelLabel;
    Ref<Label> totalMatchesWon;
    Ref<Label> totalMatchesPlayed;
    Ref<Label> increaseLevel;
    Ref<Slider> progressSlider;
    Ref<Label> percentageSliderLabel;
    Ref<AudioSource> audioSource; // on a node of its own, which goes when the bar has filled
    SoundClip progressIncreaseSound;

    // Lights up once the bar has reached its percentage.
    struct Star {
        int percent = 0;
        Ref<Node> lit;
    };
    std::vector<Star> stars;

    // The two looks of one achievement.
    struct Tile {
        Ref<Node> locked;
        Ref<Node> unlocked;
    };
    std::vector<Tile> tiles; // by achievement

    static void progressBarHelpButton();
    void backButtonClicked();

private:
    void onCreate() override;
    void onFrame() override;

    void showAchievements();
    void showMatches();
    void showProgress();

    float winPercentage = 0;
    int stepsFilled = 0;
    bool isSoundEnabled = false;
};

} // namespace drovana
