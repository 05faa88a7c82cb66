/*
 * Runs the offer pop-up from a table that gives each InAppState its record, title, analytics
 * parameter and grant function. SetDialogueType picks the bundle in static state before the pop-up
 * starts, and onStart fills the labels from it. The watch button names InAppPopReward and asks for
 * a video. Once that is watched, PluginCallBacksManager raises itemReward, and GiveItemReward
 * counts the video and, at the required number, grants the bundle and closes the pop-up.
 */
#include "services/rewards/InAppPopupDialogue.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/Purse.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "platform/services/Analytics.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/analytics/FirebaseAnalysisManager.h"
#include "services/rewards/PluginCallBacksManager.h"

namespace drovana {
namespace {

using Offer = InAppPopupDialogue;
using State = FirebaseAnalysisManager::State;

// The coin bundle's title and event parameter in kBundles spell out the same 500, so the three
// must change together.
constexpr int kBundleCoins = 500;
constexpr int kSecondsPerMinute = 60;

void grantKits() {
    DataHandler::instance->unlockallKits();
}

void grantBalls() {
    DataHandler::instance->unlockallBall();
}

void grantStadiums() {
    DataHandler::instance->unlockallEnvr();
}

// Gives what the ad, kit, ball and stadium bundles give, and unlocks four modes as well. Coins are
// not part of it.
void grantPremium() {
    AdConstants::disableAds();
    grantKits();
    grantBalls();
    grantStadiums();
    BasketBallConstants::unlockKnockout();
    BasketBallConstants::unLockTournament();
    BasketBallConstants::unlockWorldCup();
    BasketBallConstants::unlockWorldTour();
}

void grantCoins() {
    Purse::earn(kBundleCoins);
}

// The record is a pointer to member, so the table can be constant and still lead to the data of
// whichever pop-up is open, through offeredBundle.
struct Bundle {
    InAppDataCollection Offer::*record;
    const char* title;
    const char* eventParameter;
    void (*grant)();
};

// In the order of InAppState.
constexpr Bundle kBundles[] = {
    {&Offer::removeAdsData, "REMOVE ADS", "Remove Ads", AdConstants::disableAds},
    {&Offer::kitsData, "BUY ALL KITS", "UnlockAllKits", grantKits},
    {&Offer::ballsData, "BUY ALL BALLS", "UnlockAllBalls", grantBalls},
    {&Offer::stadiumData, "BUY ALL STADIUMS", "UnlockAllStadium", grantStadiums},
    {&Offer::premiumData, "BUY PREMIUM", "Premium", grantPremium},
    {&Offer::coins200Data, "BUY 500 COINS", "500coins", grantCoins},
};

// The state's number is the row, with no range check, so a new InAppState needs its row at the
// same position.
const Bundle& bundle() {
    return kBundles[static_cast<int>(Offer::inAppState)];
}

void report(State state) {
    if (FirebaseAnalysisManager::instance) FirebaseAnalysisManager::instance->SendIAPPopAnalysis(state);
}

// The two flags are opposites, so exactly one variant is stored at a time.
void chooseNextVariant(bool withWatchButton) {
    BasketBallConstants::SetOfferStates(!withWatchButton, withWatchButton);
}

} // namespace

void InAppPopupDialogue::SetDialogueType(InAppState state, bool isRewardAd) {
    inAppState = state;
    onRewardAd = isRewardAd;
}

const InAppDataCollection& InAppPopupDialogue::offeredBundle() const {
    return this->*bundle().record;
}

void InAppPopupDialogue::onStart() {
    BasketBallConstants::SetSaveTimeForIAPPop(WallClock::toShortTimeText(WallClock::now()));
    // The event is static and outlives the pop-up, so onDisable has to take this listener off
    // again.
    itemReward.subscribe(*this, &InAppPopupDialogue::GiveItemReward);
    SetupDialogue();
    rewardAdBtn->setActive(onRewardAd);
}

void InAppPopupDialogue::onFrame() {
    // Held at zero so that the text cannot turn negative. With 75.9 seconds left, the cast gives
    // 75 and the label reads 01:15.
    timePassed = std::max(0.0F, timePassed - Time::delta());
    const int left = static_cast<int>(timePassed);
    timePassedText->text = fmt::format("{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute);
}

void InAppPopupDialogue::onDisable() {
    itemReward.unsubscribe(*this);
}

// Closing the offer gives the game its time back, even behind a screen that had paused it.
void InAppPopupDialogue::onDestroy() {
    Time::setScale(1);
}

void InAppPopupDialogue::SetupDialogue() {
    const InAppDataCollection& record = offeredBundle();
    uiElement.inAppTitle->text = bundle().title;
    uiElement.inAppIcon->sprite = record.InAppImage;
    uiElement.watchedAds->text = toText(record.adCount());
    uiElement.totalRequiredAds->text = toText(record.InAppTotalRequiredAds);
    // Exactly one of these two nodes is on, since removing ads has an icon node of its own.
    itemIcon->setActive(inAppState != InAppState::remove_ads);
    removeAdIcon->setActive(inAppState == InAppState::remove_ads);
    report(State::shown);
}

void InAppPopupDialogue::OnClick_RewradBtn() {
    if (!AdController::instance) return;
    chooseNextVariant(true);
    userClickedTheOffer = true;
    // Named before the video is requested, because GaveReward looks at this state to decide who is
    // paid.
    PluginCallBacksManager::rewardCurrentState = PluginCallBacksManager::AdRewardStates::InAppPopReward;
    AdController::instance->ShowAd(AdController::AdType::REWARDED);
}

void InAppPopupDialogue::OnClick_ExitPopUp() {
    // Leaving without having asked for a video stores the variant opposite to the one on show.
    // After a request, the choice made in OnClick_RewradBtn stands and no closing is reported.
    if (!userClickedTheOffer) {
        report(State::closed);
        chooseNextVariant(!rewardAdBtn->isSwitchedOn());
    }
    node().root().destroy();
}

// Swaps the bundle in the open pop-up. SetupDialogue also reports it as shown again.
void InAppPopupDialogue::OnClick_DebugChange() {
    inAppState = debugState;
    SetupDialogue();
}

// The count is never reset, so each further video grants the bundle again.
void InAppPopupDialogue::GiveItemReward() {
    const InAppDataCollection& record = offeredBundle();
    const int count = Preferences::oneMore(record.adCount());
    // Stored before the check, so a video counts even when the bundle is not due yet. With 3
    // required, a count of 2 stops below and a count of 3 goes on to the grant.
    record.SetAdCount(count);
    uiElement.watchedAds->text = toText(count);
    if (count < record.InAppTotalRequiredAds) return;

    Analytics::customEvent("INAPP", {{bundle().eventParameter, 1}});
    // Lives to the end of the method, so that all the unlocks of a grant such as premium run
    // within it.
    const Preferences::Transaction transaction;
    bundle().grant();
    node().root().destroy();
    report(State::successfull);
}

} // namespace drovana
