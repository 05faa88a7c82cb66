/*
 * Checks what watching a rewarded video pays, in coins, events or progress towards a bundle, and
 * that it pays once. A test names the reward in the static rewardCurrentState, requests a video,
 * and watches or skips the clip; the outcome uses the name up. Offers work on top of this: they
 * count videos across several pop-ups and grant their bundle at the last one.
 */
#include <cctype>
#include <limits>
#include <string_view>

#include <gmock/gmock.h>

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "menus/dialogs/CoinsAlertMenuListener.h"
#include "menus/home/MainMenuListener.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/rewards/InAppPopupDialogue.h"
#include "services/rewards/PluginCallBacksManager.h"
#include "support/LayoutFaults.h"
#include "support/ServicesTest.h"

namespace drovana {
namespace {

using enum PluginCallBacksManager::AdRewardStates;
using Progress = BasketBallConstants;
using testing::ElementsAre;

constexpr const char* kOffer = "Menu_InAppPpUp";

class Rewards : public ServicesTest {
protected:
    Rewards() { driver.passStartUp(); }

    // Leaves rewardCurrentState alone, so a caller that wants a reward must name it before each
    // request.
    static void requestVideo() { AdController::instance->ShowAd(AdController::AdType::REWARDED); }

    void openOffer(InAppState state, bool withVideo) {
        DataHandler::instance->SpawnInAppPopUpDialogue(state, withVideo, DataHandler::ShowPoint::none);
        driver.step(40);
    }

    // Watches videos until the open offer closes, and returns how many it took.
    int earnOffer() {
        // The checks run from left to right, so the button is not looked for once the offer has
        // closed. A failed press or clip also ends the loop, and the lower count then fails the
        // caller's comparison.
        int videos = 0;
        while (driver.isOpen(kOffer) && press("OnClick_RewradBtn") && watchClip()) ++videos;
        return videos;
    }
};

TEST_F(Rewards, EachStatePaysOnceForAWatchedClipAndNothingForASkippedOne) {
    // The coins are what the video itself adds; the event is what its listeners are told. Some
    // states have only one of the two, and None has neither.
    struct Case {
        PluginCallBacksManager::AdRewardStates state;
        int coins;
        std::string event;
    };
    const Case cases[] = {{None, 0, ""},
                          {KitsReward, 100, ""},
                          {BallsReward, 100, ""},
                          {ModeReward, 100, ""},
                          {InAppPopReward, 0, "item"},
                          {CoinAlertReward, 100, "coins"},
                          {WorldCupReward, 0, "cup"}};

    Tracked listener;
    std::string raised;
    InAppPopupDialogue::itemReward.subscribe(listener, [&] { raised += "item"; });
    CoinsAlertMenuListener::coinAlert.subscribe(listener, [&] { raised += "coins"; });
    MainMenuListener::worldCupUnlock.subscribe(listener, [&] { raised += "cup"; });
    AdController::cancelRewardedAdMethod.subscribe(listener, [&] { raised += "skipped,"; });
    Preferences::setInt("ADS_KEY", 0); // no inactivity menu

    for (const auto& [state, coins, event] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        PluginCallBacksManager::rewardCurrentState = state;
        const int before = Progress::getCoins();
        raised.clear();

        requestVideo();
        ASSERT_TRUE(skipClip());
        EXPECT_EQ(Progress::getCoins(), before);
        EXPECT_EQ(Progress::GetNewWorldCupUnlock(), 0);

        // Named again because the skipped video has used the name up.
        PluginCallBacksManager::rewardCurrentState = state;
        requestVideo();
        ASSERT_TRUE(watchClip());
        EXPECT_EQ(Progress::getCoins(), before + coins);
        // The skip adds "skipped," and the watched clip only its event, so the coin alert's round
        // ends with "skipped,coins". A reward raised twice, or one raised by the skip, would show
        // in this text.
        EXPECT_EQ(raised, "skipped," + event);
    }
    // The world cup case has to stay last in the table: its unlock is permanent, and each round
    // expects 0 after its skip.
    EXPECT_EQ(Progress::GetNewWorldCupUnlock(), 1);
    // One event for each case, although each requested two videos: skipped ones are not reported.
    EXPECT_EQ(sent("Watch Video Reward").size(), std::size(cases));
}

// Videos that name no reward, as the simulate and stamina buttons' do, are paid by the screens that asked.
TEST_F(Rewards, AVideoThatNamesNothingIsNotPaidAsTheLastOneNamed) {
    Tracked listener;
    int unlocks = 0;
    MainMenuListener::worldCupUnlock.subscribe(listener, [&] { ++unlocks; });
    Preferences::setInt("ADS_KEY", 0); // no inactivity menu
    for (const auto named : {WorldCupReward, CoinAlertReward, ModeReward}) {
        SCOPED_TRACE(static_cast<int>(named));
        PluginCallBacksManager::rewardCurrentState = named;
        requestVideo();
        // One of the three is skipped, because a skip must clear the name just as a payment does.
        // Otherwise the nameless video after it would pay that reward's 100 coins.
        ASSERT_TRUE(named == ModeReward ? skipClip() : watchClip());
        const int before = Progress::getCoins();
        // Reset after the first video, as the world cup's own reward has rightly raised the count
        // by then.
        unlocks = 0;

        requestVideo();
        ASSERT_TRUE(watchClip());
        EXPECT_EQ(Progress::getCoins(), before);
        EXPECT_EQ(unlocks, 0);
    }
}

TEST_F(Rewards, AFullPurseDoesNotTurnIntoADebt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Leaves at most 30 coins of room for a reward of 100. The plain sum would overflow an int, so
    // the purse has to stop at the largest value.
    Progress::updateCoins(kMost - 30);
    PluginCallBacksManager::rewardCurrentState = CoinAlertReward;
    requestVideo();
    ASSERT_TRUE(watchClip());
    EXPECT_EQ(Progress::getCoins(), kMost);
}

TEST_F(Rewards, TheCoinAlertsVideoShowsInTheHeader) {
    ASSERT_TRUE(driver.open("Menu_CoinAlert"));
    if (!driver.isOpen("Menu_Header")) instantiate("Menu_Header");
    ASSERT_TRUE(press("WatchVideoAdsClicked"));
    ASSERT_TRUE(watchClip());
    // A new player has 200 coins, and the video adds 100.
    EXPECT_TRUE(shows("300"));
}

// The gap between two videos is run time: a device clock set back does not hold the next one back.
TEST_F(Rewards, ACoinAlertsVideoStillPaysAfterTheClockIsSetBackAnHour) {
    constexpr double kHour = 3600; // seconds
    for (const char* video : {"the first since the start", "one after another"}) {
        SCOPED_TRACE(video);
        ASSERT_TRUE(driver.open("Menu_CoinAlert"));
        const int before = Progress::getCoins();
        // Measured by the device's clock, the second video would come about an hour before the
        // first, and a minimum gap between them would look unfulfilled for all that time.
        WallClock::advance(-kHour);
        ASSERT_TRUE(press("WatchVideoAdsClicked"));
        ASSERT_TRUE(watchClip());
        EXPECT_EQ(Progress::getCoins(), before + 100);
    }
}

TEST_F(Rewards, DismissingTheNoVideoAlertConfirmsNoEarlierQuestion) {
    Tracked screen;
    int charges = 0;
    AlertDialogManager::ask("Pay?", screen, [&] { ++charges; });
    ASSERT_TRUE(press("okButtonClicked"));

    // With no video to show, the request opens an alert with the same OK button as the question
    // before. A callback kept from that question would run again and make the charges 2.
    AdConstants::showRewardedAd = false;
    requestVideo();
    ASSERT_TRUE(press("okButtonClicked"));
    EXPECT_EQ(charges, 1);
}

// One bundle and the number of videos that earn it in total. The name is also the key expected in
// the analytics event. isOwned is a plain function pointer, so a lambda used for it cannot capture
// anything.
struct Bundle {
    InAppState state;
    const char* name;
    int videos;
    bool (*isOwned)();
};

class Offers : public Rewards, public testing::WithParamInterface<Bundle> {};

TEST_P(Offers, ABundleIsGrantedAfterItsVideosCountedOverSeveralPopUps) {
    const Bundle& bundle = GetParam();
    // The first pop-up is closed without a video, the second after one. Progress must outlast the
    // closing, and a single video must not be enough.
    for (const bool withVideo : {false, true}) {
        openOffer(bundle.state, withVideo);
        EXPECT_EQ(layoutFaults(*findWithName(kOffer)), "");
        if (withVideo) {
            ASSERT_TRUE(press("OnClick_RewradBtn") && watchClip());
        }
        ASSERT_TRUE(press("OnClick_ExitPopUp"));
    }
    EXPECT_FALSE(bundle.isOwned());

    openOffer(bundle.state, true);
    // One video was already counted in an earlier pop-up. "Remove Ads" needs 5, so 4 remain.
    EXPECT_EQ(earnOffer(), bundle.videos - 1);
    EXPECT_THAT(sent("INAPP"), ElementsAre(std::string("{\"") + bundle.name + "\":1}"));
    // Ownership is checked after a restart, which shows that it was saved and not just held in
    // memory.
    driver.restart();
    EXPECT_TRUE(bundle.isOwned());
}

// Premium counts as owned only when the ads are off and every one of these unlocks is in place.
bool ownsPremium() {
    return !AdConstants::shouldDisplayAds() && Progress::isAllKitUnlocked() &&
           Progress::isAllballUnlocked() && Progress::isAllEnvUnlocked() && Progress::isKnockoutUnlocked() &&
           Progress::isTournamentUnlock() && Progress::isWorldcupUnlocked() &&
           Progress::isWorldTourUnlocked();
}

// The coin bundle is recognised by its total: 500 on top of the initial 200 makes 700.
const Bundle kBundles[] = {
    {InAppState::remove_ads, "Remove Ads", 5, [] { return !AdConstants::shouldDisplayAds(); }},
    {InAppState::kits, "UnlockAllKits", 6, Progress::isAllKitUnlocked},
    {InAppState::balls, "UnlockAllBalls", 4, Progress::isAllballUnlocked},
    {InAppState::stadium, "UnlockAllStadium", 3, Progress::isAllEnvUnlocked},
    {InAppState::premium, "Premium", 12, ownsPremium},
    {InAppState::coins_200, "500coins", 3, [] { return Progress::getCoins() == 700; }},
};

// Names the case by its bundle, without the spaces that a test's name may not have.
std::string bundleName(const testing::TestParamInfo<Bundle>& info) {
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have. "Remove Ads" becomes "RemoveAds".
    for (const char c : std::string_view(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(All, Offers, testing::ValuesIn(kBundles), bundleName);

TEST_F(Rewards, ClosingAnOfferUntouchedFlipsTheNextOnesVariantAndResumesTheGame) {
    for (const bool hasVideo : {false, true, false}) {
        // The game is frozen beforehand, so the scale of 1 at the end can only come from closing
        // the offer.
        Time::setScale(0);
        DataHandler::instance->SpawnARandomPopUp();
        driver.step(40);
        EXPECT_EQ(driver.findButton("OnClick_RewradBtn").has_value(), hasVideo);
        EXPECT_TRUE(isShowing("60:00"));
        ASSERT_TRUE(press("OnClick_ExitPopUp"));
        EXPECT_EQ(Time::scale(), 1);
    }
}

} // namespace
} // namespace drovana
