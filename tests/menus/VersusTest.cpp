/*
 * Opens the versus screen in one game mode after another and checks what it derives from the state
 * around it: the opponent's strength, team and kit, the match length and the way back. Progress
 * goes into the DataHandler hub and the mode into GameModeManager before the screen is built, and
 * the results are read from static values and labels. Those statics outlive a screen, so a test
 * that compares modes builds a new screen for each case.
 */
#include <set>

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/TeamManagementScript.h"
#include "engine/ui/Label.h"
#include "menus/ScreenNames.h"
#include "menus/home/VersusMenuListener.h"
#include "modes/GameModeManager.h"
#include "modes/story/StoryModeConstants.h"
#include "support/FrontEndTest.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;

class VersusTest : public FrontEndTest {
protected:
    VersusTest() { driver.open("Menu_Header"); }

    void openIn(GameMode mode) {
        // The old screen is destroyed and given a step to go before the next is built, so that
        // searches by name or type do not meet two versus screens. The mode is set before the new
        // screen exists because the screen depends on it from the start.
        if (screen) screen->destroy();
        driver.step();
        GameModeManager::mode = mode;
        screen = instantiate("Menu_Versus");
    }

    // Empty until the first openIn, which therefore has nothing to destroy.
    Ref<Node> screen;
};

TEST_F(VersusTest, EachModeTakesTheOpponentsStrengthFromItsOwnProgress) {
    // The progress of all the runs is set together. The five expected pairs of accuracy and
    // quickness all differ, so a mode that used the strength of another would fail.
    hub().suddenDeathMatchNumber = 1;
    hub().tournamentMatchNumber = 9;
    hub().wcMatchNumber = 3;
    hub().wcknockoutMatch = 1;
    hub().selectedCountry = 13;
    StoryModeConstants::levelNumber = 1;

    struct Case {
        GameMode mode;
        float accuracy;
        float quickness;
    };
    for (const Case& opponent : {Case{GameMode::KNOCKOUT, 7, 6}, Case{GameMode::TOURNAMENT, 4, 5},
                                 Case{GameMode::QUARTERFINAL, 4, 6}, Case{GameMode::WORLDMAP, 9, 7},
                                 Case{GameMode::STORY, 3.5F, 5}}) {
        openIn(opponent.mode);
        // Exact comparison of floats works here because whole numbers and 3.5 have exact binary
        // forms.
        EXPECT_EQ(TeamManagementScript::ENEMY_ACCURACY_VALUE, opponent.accuracy);
        EXPECT_EQ(TeamManagementScript::ENEMY_QUICKNESS_VALUE, opponent.quickness);
        EXPECT_FALSE(driver.findButton("buttonUpClicked")) << "it would replace the run's opponent";
    }

    // One place further than the 13 used above, this opponent is checked by the percentages on
    // screen instead of the raw values.
    hub().selectedCountry = 14;
    openIn(GameMode::WORLDMAP);
    for (const char* lastOpponent : {"40%", "35%", "64%"})
        EXPECT_TRUE(isShowing(lastOpponent)) << lastOpponent;
}

TEST_F(VersusTest, AQuickMatchIsNeverAgainstTheOwnTeamOrKit) {
    std::set<std::string> regions;
    // The opponent is drawn at random, so one draw proves little. If the 7 regions were equally
    // likely, the chance that 200 draws miss one would be about 7 * (6/7)^200, far below one in a
    // billion.
    for (int draw = 0; draw < 200; ++draw) {
        openIn(GameMode::QUICK_MATCH);
        regions.insert(hub().selectedContinent);
        ASSERT_NE(ControllerScript::team2Name, hub().mySelectedTeam);
        ASSERT_NE(hub().currentEenemyKit, hub().currentPlayerKit);
        // The number of rounds is static and survives from draw to draw, so a region after Oceania
        // has to set it back from 2 to 4.
        ASSERT_EQ(TeamManagementScript::NUMBER_OF_ROUNDS, hub().selectedContinent == "Oceania" ? 2 : 4);
    }
    EXPECT_EQ(regions.size(), 7);
}

TEST_F(VersusTest, TheOpponentChangesWhenThePlayerTakesItsKit) {
    // The opponent may have drawn any kit, so all are unlocked to make sure that the player can
    // take the same one.
    hub().unlockallKits();
    openIn(GameMode::QUICK_MATCH);
    const int kit = hub().currentEenemyKit;
    ASSERT_TRUE(pressInTurn({"startMatchButtonClicked", std::to_string(kit)}));
    EXPECT_EQ(hub().currentPlayerKit, kit);
    // Kit numbers alone could differ while the pictures still match, so the textures are compared
    // too.
    EXPECT_NE(hub().enemyKit->texture, hub().playerKit->texture);
}

TEST_F(VersusTest, TheOpponentButtonsStepThroughTheLevelsInACircle) {
    openIn(GameMode::QUICK_MATCH);
    ASSERT_TRUE(press("buttonDownClicked"));
    EXPECT_EQ(TeamManagementScript::ENEMY_QUICKNESS_VALUE, 5);
    ASSERT_TRUE(press("buttonUpClicked"));
    // Up from 5 gives 6.5, the same value that a first press of the up button gives in the next
    // test.
    EXPECT_EQ(TeamManagementScript::ENEMY_QUICKNESS_VALUE, 6.5F);
    EXPECT_TRUE(isShowing(ControllerScript::team2Name));
}

TEST_F(VersusTest, TheFirstPressOfAnOpponentButtonSetsTheStrengthThatItShows) {
    struct Case {
        const char* button;
        float quickness;
        const char* shown;
    };
    for (const auto& [button, quickness, shown] :
         {Case{"buttonUpClicked", 6.5F, "84%"}, Case{"buttonDownClicked", 5, "64%"}}) {
        openIn(GameMode::QUICK_MATCH);
        ASSERT_TRUE(press(button));
        // The strength and its label are checked separately, since one could change without the
        // other: 6.5 has to read 84% and 5 has to read 64%.
        EXPECT_EQ(TeamManagementScript::ENEMY_QUICKNESS_VALUE, quickness) << button;
        const auto& versus = *findComponent<VersusMenuListener>();
        EXPECT_EQ(versus.opponentQuickness.label->text, shown) << button;
    }
}

TEST_F(VersusTest, TheMatchLengthStaysWithinOneToFive) {
    openIn(GameMode::QUICK_MATCH);
    ASSERT_TRUE(press("LeftArrowClick"));
    EXPECT_EQ(ControllerScript::getGamePlayTimeFactor(), 1);
    // Four steps of one lead from 1 to 5, so the fifth press tries to go past the end and must
    // change nothing.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(press("RightArrowClick"));
    EXPECT_EQ(ControllerScript::getGamePlayTimeFactor(), 5);
}

TEST_F(VersusTest, BackReturnsToTheScreenOfTheRunningMode) {
    // NONE goes home to the main menu like a quick match, and the world cup has two homes: the
    // group stage for WORLDCUP and the knock-out screen for QUARTERFINAL.
    for (const auto& [mode, home] : {std::pair{GameMode::QUICK_MATCH, "Menu_Main"},
                                     {GameMode::NONE, "Menu_Main"},
                                     {GameMode::KNOCKOUT, "Menu_SuddenDeathTournament"},
                                     {GameMode::TOURNAMENT, "Menu_TornamentLevel"},
                                     {GameMode::STORY, "Menu_SubStory"},
                                     {GameMode::WORLDCUP, "Menu_wcGroupStage"},
                                     {GameMode::QUARTERFINAL, "Menu_wcKnockOuts"},
                                     {GameMode::WORLDMAP, screens::kWorldMap}}) {
        driver.open(home); // for a run to return to
        driver.open("Menu_Header");
        openIn(mode);
        ASSERT_TRUE(press("backButtonClicked"));
        EXPECT_TRUE(driver.isOpen(home)) << home;
    }
}

} // namespace
} // namespace drovana
