#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class Label;
class OpenUrlOnButtonClick;

// The main menu: one begin button until the training is done, then the way into every mode. Other screens
// derive from it to share its handlers, and replace its opening with an onStart() of their own.
class MainMenuListener : public Component {
public:
    static constexpr const char* kTag = "MainMenu";

    static inline Ref<MainMenuListener> instance;

    // How many main menus have opened in this run.
    static inline int menuLoad = 0;

    // Raised when a video has unlocked the club league.
    using NewWorldCupUnlock = Event<>;
    static inline NewWorldCupUnlock worldCupUnlock;

    Ref<Node> beginButton; // its child 1 pulses
    Ref<Node> modeButtons;
    Ref<Label> best;
    Ref<Node> OnImage;
    Ref<Node> lockImage;
    Ref<Node> lockTimer;
    Ref<Node> worldCupAdLabel;
    Ref<Node> challengeCompletionPanel;
    Ref<OpenUrlOnButtonClick> storeButton; // there only when the game has a store page

    void beginButtonClicked();
    void backButtonClicked();
    void Starter();

    void OpenQuickGame();
    void OpenCareerModeClicked();
    void StoryModeButtonClicked();
    void MapModeButtonClicked();
    void OnClick_Tournamet();
    void startTournament();
    void OpenTraningMatch();
    void OpenShootingMatch();

    void OnClick_OpenChallenges();
    void OnClick_ChallengesContinue();
    void OnClick_TestingChallenges();
    void LockUnlockChallenges();
    void UnlockChallengesFromTimer();

    void kitSelectionMenu();
    void openStadiumSelectionMenu();
    void openPlayersAchievementMenu();
    void SettingsButtonClicked();

    void doRateUs();
    void RateUsButtonClicked();
    static void RateUsDialog();
    static void MoreGamesButtonClicked();

    static void deleteTutorialKey();
    static void clearAll();

private:
    static inline const PerRun perRun{menuLoad};

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    void showModes(bool shown);
    void showLeagueChip();
    void showChallengesOpen(bool open);

    // Sends a player who has no team to choose one, and then answers true.
    bool leftToChooseTeam();
};

} // namespace drovana
