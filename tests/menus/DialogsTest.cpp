/*
 * Opens the alert, the coin alert, the toast and the header bar without the rest of the menus,
 * then presses their buttons. Alerts pass the answer back through subscribers, which the tests
 * count in confirmed. Several tests stop the time first, since dialogs have to work over a paused
 * game.
 */
#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "menus/dialogs/CoinsAlertMenuListener.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "menus/dialogs/ToastDialogManager.h"
#include "menus/home/MainMenuListener.h"
#include "support/GameTest.h"

namespace drovana {
namespace {

// The menu scene with nothing open but the header bar.
class DialogsTest : public GameTest {
protected:
    DialogsTest() { driver.open("Menu_Header"); }

    void ask(bool closable = true) {
        // The question is tied to asker, a member of the fixture, and each OK adds one to
        // confirmed.
        AlertDialogManager::ask(
            "Pay up?", asker, [this] { ++confirmed; }, closable);
    }

    Tracked asker;
    int confirmed = 0;
};

TEST_F(DialogsTest, EachOkConfirmsOnceHoweverOftenTheScreenHasAsked) {
    Time::setScale(0);
    // Asking twice shows whether the first subscription was dropped: if it were still there, the
    // second OK would bring the count to 3 instead of 2.
    for (const int round : {1, 2}) {
        ask(false);
        ASSERT_TRUE(shows("PAY UP?"));
        // The close button must stay away for a full second, not just in the first frame.
        driver.step(60);
        EXPECT_FALSE(driver.findButton("closeButtonClicked"));
        ASSERT_TRUE(press("okButtonClicked"));
        EXPECT_EQ(confirmed, round);
        EXPECT_FALSE(driver.isOpen("Menu_Alert"));
    }
}

TEST_F(DialogsTest, ClosingAnAlertDropsItsSubscribers) {
    ask();
    ASSERT_TRUE(press("closeButtonClicked"));
    // This alert is opened without a subscriber, so an OK here could only reach the one left from
    // the closed question.
    AlertDialogManager::open("Just so you know", false);
    ASSERT_TRUE(press("okButtonClicked"));
    EXPECT_EQ(confirmed, 0);
}

TEST_F(DialogsTest, TheCoinAlertNamesTheShortfallAndClosesWhenThereIsNone) {
    BasketBallConstants::updateCoins(200);
    // The price is 300 and the player has 200, so the alert names 100 as missing. At a price of
    // 200 nothing is missing, and the alert below is gone after one tick.
    CoinsAlertMenuListener::open("Stadium", 300);
    EXPECT_TRUE(shows("x 300"));
    EXPECT_TRUE(shows("100 MORE NEEDED."));
    EXPECT_FALSE(isShowing("STORE")) << "the game has none";
    ASSERT_TRUE(press("OKButtonClicked"));
    EXPECT_EQ(MenuManager::previousState, MenuManager::MenuState::INSUFFICIENT_COINS_MENU);

    CoinsAlertMenuListener::open("Stadium", 200);
    driver.step();
    EXPECT_FALSE(driver.isOpen("Menu_CoinAlert"));
}

TEST_F(DialogsTest, CancellingTheCoinAlertBringsAnOfferForKitsAndBallsOnly) {
    for (const auto& [item, isOffered] :
         {std::pair("Stadium", false), {"Player Uniform", true}, {"Ball", true}}) {
        // The header is opened afresh for each item, so an offer left by the last one cannot be
        // counted for the next.
        driver.open("Menu_Header");
        CoinsAlertMenuListener::open(item, 9000);
        ASSERT_TRUE(press("CancelButtonClicked"));
        EXPECT_EQ(driver.isOpen(DataHandler::instance->Menu_InAppPpUp), isOffered) << item;
    }
}

TEST_F(DialogsTest, AToastStartsTheTimeAndLeavesAfterThreeSeconds) {
    Time::setScale(0);
    instantiate(ToastDialogManager::kTemplate);
    // The toast is still there after 175 ticks, about 2.9 seconds, and gone after 185, about 3.1.
    // With the time at 0 beforehand, it can only run out if the toast starts the time again.
    driver.step(175);
    EXPECT_TRUE(driver.isOpen(ToastDialogManager::kTemplate));
    driver.step(10);
    EXPECT_FALSE(driver.isOpen(ToastDialogManager::kTemplate));
}

TEST_F(DialogsTest, TheHeaderShowsNewCoinsAndOpensOneSettingsScreenOnlyBesideTheMainMenu) {
    driver.step();
    BasketBallConstants::updateCoins(4321);
    HeaderBarListener::refresh();
    EXPECT_TRUE(isShowing("4321"));
    EXPECT_FALSE(driver.findButton("SettingsButtonClicked"));

    // A node with the main menu's tag is enough for the header to offer its settings button.
    createNode("Main menu").setTag(MainMenuListener::kTag);
    driver.step();
    ASSERT_TRUE(press("SettingsButtonClicked"));
    // The handler is called directly for the second press, and the count must still show one
    // settings screen.
    findComponent<HeaderBarListener>()->SettingsButtonClicked();
    EXPECT_EQ(std::ranges::count(driver.screens(), "Menu_Settings"), 1);
}

} // namespace
} // namespace drovana
