/*
 * Checks two separate ways of asking for a rating: the dialog that AdController prompts for, with
 * its stars, and the menus' own dialog with its buttons. Each records its answer in its own flag,
 * and both open the store through the built-in services, which keep the links in a list for the
 * tests to read. The prompted dialog freezes the game while it is open, so the time scale shows
 * whether it let go.
 */
#include <gmock/gmock.h>

#include "core/ControllerScript.h"
#include "platform/builtin/BuiltInServices.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/rating/PluginCallbacksTest.h"
#include "support/ServicesTest.h"

namespace drovana {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rating : public ServicesTest {
protected:
    Rating() { driver.passStartUp(); }

    // The 40 ticks give the dialog time to open. Once a rating is recorded the same call opens
    // nothing, which the first test uses as its proof.
    void prompt() {
        AdController::instance->PromptRateMenu(true);
        driver.step(40);
    }
    static const std::vector<std::string>& openedLinks() {
        return BuiltInServices::current().withheldLinks();
    }
};

TEST_F(Rating, OnlyFourStarsOrMoreLeadToTheStoreAndEndThePrompts) {
    Configuration::current().storeAddress = "https://store.example/details";
    prompt();
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_FALSE(driver.findButton("rateInStoreClicked")) << "no star is picked yet";
    // The last star pressed counts: "4" is the fifth star, but "2" replaces it with the third, so
    // no link is opened and the next prompt still comes.
    ASSERT_TRUE(press("4") && press("2") && press("rateInStoreClicked"));
    EXPECT_EQ(Time::scale(), 1);

    prompt();
    EXPECT_THAT(openedLinks(), IsEmpty());
    ASSERT_TRUE(press("3") && press("rateInStoreClicked"));

    prompt();
    EXPECT_FALSE(driver.isOpen(PluginCallbacksTest::kRateDialog));
    EXPECT_THAT(openedLinks(), ElementsAre("https://store.example/details?id=org.drovana.game"));
    EXPECT_FALSE(ControllerScript::hasUserRatedApp()) << "the menus' dialog has a flag of its own";
}

TEST_F(Rating, TheThanksFollowTheStarsShown) {
    // The first pair fixes the type that the braced ones take. The order jumps between high and
    // low stars, so the thanks must also disappear again.
    prompt();
    // Stars are named from 0: "3" is the fourth.
    for (const auto& [star, thanks] : {std::pair("3", true), {"0", false}, {"4", true}, {"2", false}}) {
        SCOPED_TRACE(star);
        ASSERT_TRUE(press(star));
        EXPECT_EQ(isShowing("Thank you for your support!"), thanks);
    }
    ASSERT_TRUE(press("rateInStoreClicked"));
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu()) << "three stars record no rating";
}

TEST_F(Rating, AnUprightScreenGetsItsOwnDialog) {
    // The size has to change before the prompt, since the dialog is chosen by the screen's shape.
    driver.resize({720, 1280});
    prompt();
    EXPECT_TRUE(driver.isOpen(PluginCallbacksTest::kPortraitRateDialog));
    ASSERT_TRUE(press("laterBtnClicked"));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
}

TEST_F(Rating, TheMenusDialogAsksOnlyWhereThereIsAStoreToRateIn) {
    // No store address is set yet, so the dialog must be gone after one tick without recording a
    // rating.
    instantiate("Menu_RateUs");
    driver.step();
    EXPECT_FALSE(driver.isOpen("Menu_RateUs"));
    EXPECT_FALSE(ControllerScript::hasUserRatedApp());

    Configuration::current().storeAddress = "https://store.example/details";
    instantiate("Menu_RateUs");
    ASSERT_TRUE(press("LaterButtonClicked"));
    EXPECT_FALSE(ControllerScript::hasUserRatedApp());
    EXPECT_THAT(openedLinks(), IsEmpty());

    instantiate("Menu_RateUs");
    ASSERT_TRUE(press("RateNowButtonClicked"));
    EXPECT_TRUE(ControllerScript::hasUserRatedApp());
    EXPECT_THAT(openedLinks(), ElementsAre("https://store.example/details?id=org.drovana.game"));
}

TEST_F(Rating, TheThankYouDialogLetsGoOfTheGame) {
    instantiate("IOSRateMenu");
    // The button comes only after the loading text, so both are awaited in this order.
    ASSERT_TRUE(shows("Loading") && shows("OK"));
    EXPECT_EQ(Time::scale(), 0);
    ASSERT_TRUE(press("okButtonCLicked"));
    EXPECT_EQ(Time::scale(), 1);
}

} // namespace
} // namespace drovana
