#pragma once

#include "support/GameTest.h"

namespace drovana {

// The game with the steps through the front end that most journeys begin with.
class FrontEndTest : public GameTest {
protected:
    using GameTest::GameTest;

    // By touches from the first scene to the first screen of the menus, with the ads and the rating prompts
    // switched off.
    testing::AssertionResult startGame();

    // From a new player's first screen, through the manager's welcome, to the main menu's begin button.
    // `place` counts from 1 in the region's table.
    testing::AssertionResult chooseFirstTeam(std::string_view region = "America", int place = 8);

    // From a new player's begin button, through the pages of instructions, onto the training court.
    testing::AssertionResult startTutorial();

    // The same, and on through every step of the tutorial to the mode buttons.
    testing::AssertionResult playTutorial();

    // From the first scene to the mode buttons, on a first start or a later one. It chooses the default team,
    // and skips the training and the tutor guide by their preferences.
    testing::AssertionResult reachMainMenu();

    // The same state in a few ticks and without touches, for tests that are about something else.
    void jumpToMainMenu();

    // From the versus screen through the three shops into the arena.
    testing::AssertionResult startMatch();

    // The same from the main menu.
    testing::AssertionResult startQuickMatch();

    // Sits through the rewarded video that has been asked for, and closes it.
    testing::AssertionResult watchVideo();

    // Stops at the first button that does not appear.
    testing::AssertionResult pressInTurn(std::initializer_list<std::string_view> buttons);
};

} // namespace drovana
