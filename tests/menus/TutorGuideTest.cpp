/*
 * Walks the onboarding guide through the real menus by pressing buttons by name and reading the
 * texts on screen. The main test waits for the message of a step, lists the buttons that can be
 * pressed, and then presses the one that moves the guide on, so its order is the order of the
 * steps. The other tests leave the path: another menu, an open alert, a skip, a missing quick
 * match and a step whose target is not on screen. All of them start from an erased finished flag.
 */
#include <gmock/gmock.h>

#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "menus/ScreenNames.h"
#include "menus/onboarding/TutorGuideMenuManager.h"
#include "platform/Preferences.h"
#include "support/FrontEndTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

class TutorGuideTest : public FrontEndTest {
protected:
    TutorGuideTest() {
        jumpToMainMenu();
        // The flag has to go before the scene is entered, so that the menus start with an
        // unfinished guide whatever was stored before.
        Preferences::erase(TutorGuideMenuManager::kFinishedKey);
        driver.enterScene(scenes::kMenus);
    }

    // Once the guide's message has arrived.
    std::vector<std::string> pressableAt(std::string_view message) {
        // ASSERT_TRUE cannot be used in a function that returns a value, so a missing message is
        // recorded as a failure and the survey below still runs.
        EXPECT_TRUE(shows(message));
        driver.step(Time::kTicksPerSecond);
        EXPECT_EQ(layoutFaults(TutorGuideMenuManager::tInstance->node()), "");
        std::vector<std::string> names;
        for (const auto& button : driver.buttons()) names.push_back(button.name);
        return names;
    }
};

TEST_F(TutorGuideTest, EachStepLetsOnlyItsTargetBePressed) {
    // Contains leaves room for other buttons, since the first step does not lock the main menu.
    // The steps checked with UnorderedElementsAre admit their target and Skip and nothing else.
    EXPECT_THAT(pressableAt("Go To Settings"), Contains("SettingsButtonClicked"));
    ASSERT_TRUE(press("SettingsButtonClicked"));
    EXPECT_THAT(pressableAt("Change your team"), UnorderedElementsAre("ChangeTeam", "Skip"));
    ASSERT_TRUE(press("ChangeLogoAndUniform"));
    EXPECT_THAT(pressableAt("Slide country bar"), Contains("RCK"));
    ASSERT_TRUE(press("AlertDialogConfirmButtonClicked"));
    EXPECT_THAT(pressableAt("Play Quick match"), UnorderedElementsAre("Quick Mode", "Skip"));
    ASSERT_TRUE(press("OpenQuickGame"));
    EXPECT_THAT(pressableAt("Tap on '+'"), UnorderedElementsAre("AddWidget", "Skip"));
    ASSERT_TRUE(press("OpenTeamUpgrades"));
    EXPECT_THAT(pressableAt("Upgrade Team Accuracy"), UnorderedElementsAre("AddAccuracy", "Skip"));
    ASSERT_TRUE(press("upgradeAccuracy"));
    EXPECT_THAT(pressableAt("Upgrade Team Quickness"), UnorderedElementsAre("AddQuickness", "Skip"));
    ASSERT_TRUE(press("upgradeQuickness"));
    EXPECT_THAT(pressableAt("Thats Great"), UnorderedElementsAre("Ok", "Skip"));

    ASSERT_TRUE(press("Ok"));
    EXPECT_FALSE(driver.isOpen(screens::kTutorGuide));
    EXPECT_TRUE(Preferences::isSet(TutorGuideMenuManager::kFinishedKey));
    // Three buttons that are no part of the last step answer in turn, which shows that finishing
    // left no lock behind.
    EXPECT_TRUE(pressInTurn({"backButtonClicked", "SettingsButtonClicked", "CloseDialog"}));
}

TEST_F(TutorGuideTest, ItsFirstStepKeepsToTheMainMenuAndLeavesTheWayBackFree) {
    ASSERT_TRUE(shows("Go To Settings"));
    ASSERT_TRUE(press("StoryModeButtonClicked"));
    ASSERT_TRUE(reaches("Menu_StoryMode"));
    // The message has to hide on another screen without the step being lost, so it must come back
    // with the main menu.
    EXPECT_TRUE(eventually([&] { return !isShowing("Go To Settings"); }));
    ASSERT_TRUE(press("backButtonClicked"));
    EXPECT_TRUE(shows("Go To Settings"));
}

TEST_F(TutorGuideTest, AnAlertThatIsOpenWhenTheStepChangesCanStillBeClosed) {
    BasketBallConstants::updateCoins(50);
    ASSERT_TRUE(
        pressInTurn({"SettingsButtonClicked", "ChangeLogoAndUniform", "AlertDialogCancelButtonClicked",
                     "OpenQuickGame", "OpenTeamUpgrades", "upgradeAccuracy", "upgradeAccuracy"}));
    ASSERT_TRUE(eventually(
        [] { return TutorGuideMenuManager::isAt(TutorGuideMenuManager::TutorGuideState::QUICKNESS); }));
    // Lets the new step run for a moment, so that any lock it sets is in place before the alert's
    // own button is tried.
    driver.step(5);
    EXPECT_TRUE(pressInTurn({"CancelButtonClicked", "Skip", "Ok"}));
}

TEST_F(TutorGuideTest, SkippingFreesTheButtonsForGood) {
    // Settings is opened a second time because that is the press that would bring the next step
    // back if skipping were not remembered.
    ASSERT_TRUE(pressInTurn({"SettingsButtonClicked", "Skip", "CloseDialog", "SettingsButtonClicked"}));
    driver.step(5);
    EXPECT_FALSE(driver.isOpen(screens::kTutorGuide));
    EXPECT_TRUE(pressInTurn({"CloseDialog", "OpenCareerModeClicked"}));
}

TEST_F(TutorGuideTest, ItWaitsUntilThereIsAQuickMatchToLeadTo) {
    Preferences::erase("TrainingCompleted");
    driver.enterScene(scenes::kMenus);
    ASSERT_TRUE(press("SettingsButtonClicked"));
    driver.step(5);
    EXPECT_FALSE(driver.isOpen(screens::kTutorGuide));
}

TEST_F(TutorGuideTest, AStepWithoutItsTargetLocksNothing) {
    ASSERT_TRUE(press("SettingsButtonClicked"));
    // The step is forced while the settings dialog is open, where the accuracy button is absent.
    // Locking everything else would then trap the player, so Close must stay pressable.
    TutorGuideMenuManager::moveTo(TutorGuideMenuManager::TutorGuideState::ACCURACY);
    EXPECT_THAT(pressableAt("Upgrade Team Accuracy"), Contains("Close"));
}

} // namespace
} // namespace drovana
