/*
 * Follows the player through the front end: which screen an arrival opens, which dialogs appear
 * over it, and where buttons lead. The fixture starts at the main menu, and many tests then set
 * MenuManager::state or a stored preference and enter the menu scene again, since the arrival is
 * what reads them. Assertions on driver.screens() compare the whole list in order, so a screen
 * left open underneath fails them as much as a missing one.
 */
#include <gmock/gmock.h>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "menus/MenuManager.h"
#include "menus/ScreenNames.h"
#include "menus/dialogs/ToastDialogManager.h"
#include "menus/home/MainMenuListener.h"
#include "modes/GameModeManager.h"
#include "modes/TrainingModeManager.h"
#include "platform/Preferences.h"
#include "platform/builtin/BuiltInServices.h"
#include "platform/services/Configuration.h"
#include "support/FrontEndTest.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;
using State = MenuManager::MenuState;
using SubMode = TrainingModeManager::TraingMode;
using testing::ElementsAre;

class NavigationTest : public FrontEndTest {
protected:
    NavigationTest() { jumpToMainMenu(); }
};

TEST_F(NavigationTest, EveryArrivalOpensAScreen) {
    struct Case {
        State state;
        GameMode mode;
        const char* screen;
    };
    // VERSUS_MENU comes three times because its screen depends on the mode. MAP_MENU and HUD_MENU
    // fall back on the main menu, so that neither arrival leaves the player with a bare header.
    for (const Case& arrival : {
             Case{State::VERSUS_MENU, GameMode::QUICK_MATCH, screens::kTeamSelect},
             Case{State::VERSUS_MENU, GameMode::KNOCKOUT, screens::kKnockoutLevels},
             Case{State::VERSUS_MENU, GameMode::STORY, "Menu_Main"},
             Case{State::KNOCKOUT_MENU, GameMode::KNOCKOUT, "Menu_SuddenDeathTournament"},
             Case{State::TOURNAMENT_MENU, GameMode::TOURNAMENT, "Menu_TornamentLevel"},
             Case{State::STORY_MENU, GameMode::STORY, "Menu_StoryMode"},
             Case{State::MAP_MENU, GameMode::WORLDMAP, "Menu_Main"},
             Case{State::HUD_MENU, GameMode::QUICK_MATCH, "Menu_Main"},
         }) {
        MenuManager::state = arrival.state;
        GameModeManager::mode = arrival.mode;
        driver.enterScene(scenes::kMenus);
        EXPECT_THAT(driver.screens(), ElementsAre(arrival.screen, "Menu_Header"));
    }
}

TEST_F(NavigationTest, AWaitingToastShowsAtOneArrivalOnly) {
    ToastDialogManager::message = "Oops.. Knocked Out.";
    driver.enterScene(scenes::kMenus);
    EXPECT_TRUE(shows("Knocked Out"));
    // The message is not set again, so this arrival shows whether the first one used it up.
    driver.enterScene(scenes::kMenus);
    EXPECT_FALSE(driver.isOpen(ToastDialogManager::kTemplate));
}

TEST_F(NavigationTest, TheRateDialogComesOnceInEvenSessionsFromTheSixth) {
    // Sets the session number and arrives anew; the answer is whether the dialog opened before the
    // limit of 1.5 ran out.
    const auto isOfferedIn = [this](int session) {
        Preferences::setInt("SessionNumber", session);
        driver.enterScene(scenes::kMenus);
        return driver.stepUntil([this] { return driver.isOpen("Menu_RateUs"); }, 1.5F);
    };
    Preferences::erase("isRatesUS");
    Configuration::current().storeAddress = "https://store.example/details"; // somewhere to rate it
    EXPECT_FALSE(isOfferedIn(4));
    EXPECT_FALSE(isOfferedIn(5));
    EXPECT_TRUE(isOfferedIn(6));
    // The same number as before, now refused: the dialog has to remember that it was already shown
    // in this session.
    EXPECT_FALSE(isOfferedIn(6));
}

TEST_F(NavigationTest, AVideoOpensTheLeagueWithoutTheLastChallengesRules) {
    // Left over from an earlier challenge. The league must clear it on the way in, or it would be
    // played under the challenge's rules.
    TrainingModeManager::mode = SubMode::CHALLENGES;
    ASSERT_TRUE(press("OnClick_Tournamet"));
    ASSERT_TRUE(watchVideo());
    // The mode changes some time after the video has ended, so it is awaited instead of read at
    // once.
    ASSERT_TRUE(eventually([] { return GameModeManager::mode == GameMode::TOURNAMENT; }));
    EXPECT_EQ(TrainingModeManager::mode, SubMode::NULL_);

    // Without this the arrival would open the tournament screen, which is where the state still
    // points.
    MenuManager::state = State::MAIN_MENU;
    driver.enterScene(scenes::kMenus);
    // The video has unlocked the league for good, so the second press goes straight to it.
    EXPECT_FALSE(isShowing("Unlock"));
    ASSERT_TRUE(press("OnClick_Tournamet"));
    EXPECT_EQ(MenuManager::state, State::TOURNAMENT_MENU);
}

TEST_F(NavigationTest, AStoryMatchGoesOnFromTheKitShopButAVisitToTheShopDoesNot) {
    // Opened from the main menu, the kit shop leads back there; only with a story begun does the
    // same button go on to the stadium shop.
    ASSERT_TRUE(pressInTurn({"kitSelectionMenu", "next"}));
    ASSERT_TRUE(reaches("Menu_Main"));

    ASSERT_TRUE(press("StoryModeButtonClicked"));
    instantiate("Menu_KitSelection");
    ASSERT_TRUE(press("next"));
    EXPECT_TRUE(driver.isOpen("Menu_StadiumShop"));
}

TEST_F(NavigationTest, TheStoreButtonRecordsTheRatingAndOpensTheGamesPage) {
    Configuration::current().storeAddress = "https://store.example/details";
    driver.enterScene(scenes::kMenus);
    ASSERT_TRUE(press("RateUsButtonClicked"));
    EXPECT_TRUE(ControllerScript::hasUserRatedApp());
    // The game's id is appended to the configured address, and exactly one link may be opened.
    EXPECT_THAT(BuiltInServices::current().withheldLinks(),
                ElementsAre("https://store.example/details?id=org.drovana.game"));
}

TEST_F(NavigationTest, AStorysTaleIsSpelledOutOnItsPage) {
    constexpr const char* kTale = "Every legend starts somewhere. Yours starts under the desert sun.";
    ASSERT_TRUE(pressInTurn({"StoryModeButtonClicked", "0"}));
    // The text appears bit by bit. shows waits for its words while isShowing looks at the present
    // moment, so the opening words are there first, the whole tale is not yet, and then it
    // follows.
    ASSERT_TRUE(shows("Every legend"));
    EXPECT_FALSE(isShowing(kTale));
    EXPECT_TRUE(shows(kTale));
}

TEST_F(NavigationTest, SettingsOverTheMainMenuLeaveExactlyOneScreen) {
    ASSERT_TRUE(pressInTurn({"SettingsButtonClicked", "MusicStatus", "CloseDialog"}));
    EXPECT_THAT(driver.screens(), ElementsAre("Menu_Main", "Menu_Header"));
    // The fallback is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(Preferences::getInt("soundEnabled", 1), 0);

    ASSERT_TRUE(pressInTurn({"SettingsButtonClicked", "ChangeCountry"}));
    EXPECT_THAT(driver.screens(), ElementsAre("Menu_RegionTeamSelection", "Menu_Header"));
}

TEST_F(NavigationTest, TwoFingersOnAScreenButtonAndTheSettingsOpenOneScreen) {
    const auto kitShop = driver.findButton("kitSelectionMenu");
    const auto settings = driver.findButton("SettingsButtonClicked");
    // Both places are looked up before the first touch, as the screen may change once a finger is
    // lifted.
    ASSERT_TRUE(kitShop && settings);
    // Both fingers go down within one step and up within the next, so both buttons are released
    // together. Only one of them may act, or two screens would lie on top of each other.
    for (const Touch::Phase phase : {Touch::Phase::Down, Touch::Phase::Up}) {
        driver.touch({0, phase, kitShop->rect.centre()});
        driver.touch({1, phase, settings->rect.centre()});
        driver.step();
    }
    // Gives a second screen the time to appear, if one had been asked for.
    driver.step();
    EXPECT_THAT(driver.screens(), ElementsAre("Menu_KitSelection", "Menu_Header"));
}

TEST_F(NavigationTest, AResetEndsOnlyTheRunThatWasConfirmed) {
    BasketBallConstants::unlockKnockout();
    BasketBallConstants::unLockTournament();
    // The reset of the knockout is declined and that of the tournament confirmed. A choice
    // remembered from the first dialog would end the wrong run, or both.
    ASSERT_TRUE(pressInTurn({"SettingsButtonClicked", "ResetKnockout", "closeButtonClicked"}));
    ASSERT_TRUE(pressInTurn({"ResetTournament", "okButtonClicked"}));
    EXPECT_TRUE(BasketBallConstants::isKnockoutUnlocked());
    EXPECT_FALSE(BasketBallConstants::isTournamentUnlock());

    ASSERT_TRUE(pressInTurn({"ResetKnockout", "okButtonClicked"}));
    EXPECT_FALSE(BasketBallConstants::isKnockoutUnlocked());
    EXPECT_TRUE(driver.isOpen("Menu_Settings"));
}

TEST_F(NavigationTest, TheWipeLeadsBackToAFirstStart) {
    // Differs from the 200 coins of a first start, so that the balance below cannot be a leftover.
    BasketBallConstants::updateCoins(5);
    MainMenuListener::clearAll();
    ASSERT_TRUE(reaches("Menu_RegionTeamSelection"));
    EXPECT_EQ(BasketBallConstants::getCoins(), 200);
    EXPECT_TRUE(BasketBallConstants::isItemUnlocked("KITS1"));
}

} // namespace
} // namespace drovana
