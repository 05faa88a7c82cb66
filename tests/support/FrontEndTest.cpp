/*
 * Walks the game from its first scene to the menus, the training court or the arena by pressing
 * buttons and waiting for the screen or scene that follows. Each journey passes on the first
 * failed result instead of pressing on, so the message names the step where it stopped. Shorter
 * journeys serve as steps of the longer ones, as startTutorial does for playTutorial.
 */
#include "support/FrontEndTest.h"

#include "core/ControllerScript.h"
#include "core/SceneNames.h"
#include "drive/ScriptedTrainee.h"
#include "menus/ScreenNames.h"
#include "menus/home/MainMenuListener.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

void switchOffInterruptions() {
    Preferences::setInt("ADS_KEY", 0);
    Preferences::setInt("RATE_KEY", 0);
    ControllerScript::userHasRatedApp();
}

void skipLessons() {
    Preferences::setInt("TrainingCompleted", 1);
    Preferences::setInt("TutorialGuide", 1);
}

} // namespace

testing::AssertionResult FrontEndTest::pressInTurn(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        // The failed press is returned as it is, since its message already names the button.
        if (auto pressed = press(button); !pressed) return pressed;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult FrontEndTest::watchVideo() {
    auto result = shows("Reward earned");
    return result ? press("closeAd") : result;
}

testing::AssertionResult FrontEndTest::startGame() {
    switchOffInterruptions();
    driver.passStartUp();
    auto result = press("onPlay");
    return result ? reachesScene(scenes::kMenus) : result;
}

testing::AssertionResult FrontEndTest::chooseFirstTeam(std::string_view region, int place) {
    auto result = pressInTurn({region, std::to_string(place), "hidemanager", "hidemanager",
                               "buildTeamButtonCLicked", "hidemanager"});
    return result ? reaches("Menu_Main") : result;
}

testing::AssertionResult FrontEndTest::startTutorial() {
    // The number of pages is not fixed here: the loop presses on until the pages close or a press
    // fails. If no page opens, it goes straight on to the wait for the arena.
    auto result = press("beginButtonClicked");
    while (result && driver.isOpen(screens::kTutorialPages)) result = press("nextButtonClicked");
    return result ? reachesScene(scenes::kArena) : result;
}

testing::AssertionResult FrontEndTest::playTutorial() {
    auto result = startTutorial();
    // The trainee hands back no result here, so the wait for the main menu shows whether the
    // tutorial was finished.
    if (result) ScriptedTrainee(driver).finishTutorial();
    return result ? reaches("Menu_Main") : result;
}

testing::AssertionResult FrontEndTest::reachMainMenu() {
    auto result = startGame();
    if (result && driver.isOpen("Menu_RegionTeamSelection")) result = chooseFirstTeam();
    // This has to come before the begin button, which leads a new player into the tutorial's
    // pages.
    skipLessons();
    return result ? press("beginButtonClicked") : result;
}

// Preferences and flags are set before the scene is entered, so that the menus find them in place
// as they load.
void FrontEndTest::jumpToMainMenu() {
    switchOffInterruptions();
    skipLessons();
    ControllerScript::playedFirstTime();
    MainMenuListener::menuLoad = 1;
    driver.enterScene(scenes::kMenus);
}

testing::AssertionResult FrontEndTest::startMatch() {
    auto result = pressInTurn({"startMatchButtonClicked", "next", "next", "next"});
    return result ? reachesScene(scenes::kArena) : result;
}

testing::AssertionResult FrontEndTest::startQuickMatch() {
    auto result = press("OpenQuickGame");
    return result ? startMatch() : result;
}

} // namespace drovana
