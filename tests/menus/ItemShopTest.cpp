/*
 * Runs the same two purchase scenarios against three shop screens, with the differences between
 * the shops held in a table of parameters. The fixture opens the current shop's screen, the tests
 * press the item buttons by number, and the outcome is read back from the coins, the saved
 * ownership key and the shared DataHandler. Item 2 is the one bought throughout, and item 1 the
 * one gone back to.
 */
#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "menus/dialogs/CoinsAlertMenuListener.h"
#include "platform/Preferences.h"
#include "support/FrontEndTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

struct Shop {
    const char* screen;
    const char* prefix;
    const char* itemName;
    int priceOfItem2;
    bool (*usesItem2)(const DataHandler&);
    bool makesOffer;
};

class ItemShopTest : public FrontEndTest, public testing::WithParamInterface<Shop> {
protected:
    ItemShopTest() {
        jumpToMainMenu();
        driver.open(shop.screen);
    }

    bool ownsItem2() const { return Preferences::isSet(BasketBallConstants::itemKey(shop.prefix, 2)); }

    // Initialised before the constructor's body runs, which already needs shop.screen.
    const Shop& shop = GetParam();
};

TEST_P(ItemShopTest, OnlyTwoClicksInARowBuyAnItem) {
    // Exactly the price, so that the balance of 0 further down proves a single, full charge.
    BasketBallConstants::updateCoins(shop.priceOfItem2);
    ASSERT_TRUE(pressInTurn({"2", "1"}));
    EXPECT_FALSE(isShowing("Buy"));
    // The click on 3 breaks the row, so the last 2 counts as a first click again: it shows Buy but
    // buys nothing yet.
    ASSERT_TRUE(pressInTurn({"2", "3", "2"}));
    EXPECT_TRUE(isShowing("Buy"));
    EXPECT_FALSE(ownsItem2());
    EXPECT_EQ(layoutFaults(*findWithName(shop.screen)), "");

    ASSERT_TRUE(press("2"));
    EXPECT_TRUE(ownsItem2());
    EXPECT_EQ(BasketBallConstants::getCoins(), 0);
    EXPECT_EQ(BasketBallConstants::getCurrentItem(shop.prefix), 2);
    EXPECT_TRUE(shop.usesItem2(*DataHandler::instance));

    ASSERT_TRUE(press("1"));
    EXPECT_EQ(BasketBallConstants::getCurrentItem(shop.prefix), 1);
    // Where makesOffer is false, the popup has to stay away for the whole limit of 1.5.
    EXPECT_EQ(driver.stepUntil([this] { return driver.isOpen("Menu_InAppPpUp"); }, 1.5F), shop.makesOffer);
}

TEST_P(ItemShopTest, OneCoinShortOpensTheAlertAndBuysNothing) {
    BasketBallConstants::updateCoins(shop.priceOfItem2 - 1);
    ASSERT_TRUE(pressInTurn({"2", "2"}));
    ASSERT_TRUE(shows(shop.itemName));
    EXPECT_EQ(CoinsAlertMenuListener::itemCost, shop.priceOfItem2);
    EXPECT_FALSE(ownsItem2());
    EXPECT_EQ(BasketBallConstants::getCoins(), shop.priceOfItem2 - 1);
}

// The prefix becomes part of the test's name, so each has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Shops, ItemShopTest,
    testing::Values(
        Shop{"Menu_KitSelection", "KITS", "Player Uniform", 150,
             [](const DataHandler& hub) { return hub.playerKit->texture == hub.kits[2]; }, true},
        Shop{"Menu_StadiumShop", "ENVR", "Stadium", 600,
             [](const DataHandler& hub) { return hub.Ground->texture == hub.groundTextures[2]; }, false},
        Shop{"Menu_BallShop", "BALL", "Ball", 200,
             [](const DataHandler& hub) { return hub.BallMaterial->texture == hub.ballTextures[2]; }, true}),
    [](const auto& shop) { return shop.param.prefix; });

} // namespace
} // namespace drovana
