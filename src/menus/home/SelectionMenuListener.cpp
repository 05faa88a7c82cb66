/*
 * Shows what each competition costs and takes the player into one, by way of a fee, a video or a
 * run already paid for. entryOf() gathers all that differs between the competitions, and the
 * display, the entry check and the payment all work from it. A click goes through enter(), which
 * starts a paid run, asks for the fee, or deals with a lack of coins. A confirmed fee comes back
 * to AlertDialogConfirmButtonClicked(), which finds the competition in pending.
 */
#include "menus/home/SelectionMenuListener.h"

#include <optional>

#include "core/AchievementManager.h"
#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/Purse.h"
#include "menus/ScreenNames.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "menus/dialogs/CoinsAlertMenuListener.h"
#include "menus/home/EnterMode.h"
#include "platform/Log.h"
#include "platform/services/Analytics.h"
#include "services/ads/AdController.h"
#include "services/rewards/PluginCallBacksManager.h"

namespace drovana {
namespace {

using Achievement = AchievementManager::AchievementNames;
using GameMode = GameModeManager::GameMode;
using State = MenuManager::MenuState;

// The reward state must be set before the video, as it tells the reward code what the video was
// watched for. Without an AdController the click has no effect.
void showRewardedVideo() {
    if (!AdController::instance) return;
    PluginCallBacksManager::rewardCurrentState = PluginCallBacksManager::AdRewardStates::ModeReward;
    AdController::instance->ShowAd(AdController::AdType::REWARDED);
}

} // namespace

// What it takes to enter a competition.
struct SelectionMenuListener::Entry {
    int fee; // coins
    // Read when the entry is built, so a kept entry does not notice a later payment.
    bool isPaid;
    const char* name;
    const char* logLine;
    // Called from within the purchase, not when the alert opens.
    void (*markPaid)();
    // Empty for the world tour and the world cup, which unlock no achievement here.
    std::optional<Achievement> achievement;
    void (SelectionMenuListener::*start)();

    std::string itemName() const { return std::string(name) + " Mode"; }
    // Zero or less means that the coins suffice. With a fee of 500, 300 coins give 200, 500 coins
    // give 0 and 800 coins give -300.
    int shortfall() const { return fee - BasketBallConstants::getCoins(); }
};

// Builds a new entry on each call, so the paid flag is current. A new competition needs its own
// branch here, since whatever matches none of the tests is treated as the world cup.
SelectionMenuListener::Entry SelectionMenuListener::entryOf(Competition competition) {
    using Self = SelectionMenuListener;
    using Store = BasketBallConstants;
    if (competition == Competition::Knockout) {
        return {hub().coinsToUnlockKnockOut,
                Store::isKnockoutUnlocked(),
                "KnockOut",
                "KnockOutIs Going to be unlocked",
                Store::unlockKnockout,
                Achievement::UNLOCKKNOCKOUT,
                &Self::startKnockout};
    }
    if (competition == Competition::League) {
        return {hub().coinsToUnlockTournament, Store::isTournamentUnlock(), "Tournament",
                "isTournmaentGoingToUnlock",   Store::unLockTournament,     Achievement::UNLOCKTOURNAMENT,
                &Self::startTournament};
    }
    // The world tour shares its fee, name and log line with the world cup below. They differ in
    // the paid flag, the call that marks them paid and the start method, so paying for one does
    // not open the other.
    if (competition == Competition::WorldTour) {
        return {hub().coinsToUnlockWorldCup, Store::isWorldTourUnlocked(), "WorldCup",
                "isWorldcupGoingToUnlock",   Store::unlockWorldTour,       std::nullopt,
                &Self::startWorldCup};
    }
    return {hub().coinsToUnlockWorldCup, Store::isWorldcupUnlocked(), "WorldCup",
            "isWorldcupGoingToUnlock",   Store::unlockWorldCup,       std::nullopt,
            &Self::startWorldCupGroups};
}

// Fills the cards before the first onFrame(). The main menu's opening does not run on this screen,
// because onStart() is overridden with an empty body.
void SelectionMenuListener::onCreate() {
    showEntries();
}

// A video or an offer can pay coins or open a competition while the screen shows.
void SelectionMenuListener::onFrame() {
    showEntries();
}

// The alert's event is static and can outlive this screen, so it must not keep a handler on it.
void SelectionMenuListener::onDestroy() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.unsubscribe(*this);
}

void SelectionMenuListener::showEntries() {
    const auto show = [](const Entry& entry, Label& moreCoins, Node& lock, Node& play, Node& video) {
        // The video button takes the place of the play button only when the run is unpaid and the
        // coins fall short. With a fee of 500, 300 coins show the video and 500 coins show play,
        // while a paid run shows play whatever the coins.
        const bool needsVideo = !entry.isPaid && entry.shortfall() > 0;
        moreCoins.text = toText(entry.shortfall()) + " more needed";
        lock.setActive(!entry.isPaid);
        play.setActive(!needsVideo);
        video.setActive(needsVideo);
    };

    const Entry league = entryOf(Competition::League);
    tournamentPrice->text = "x" + toText(league.fee);
    show(league, *tournamentMoreCoins, *tournamentLock, *tournametplay, *tournamentvideo);

    const Entry knockout = entryOf(Competition::Knockout);
    koPrice->text = "X" + toText(knockout.fee);
    show(knockout, *koMoreCoins, *koLock, *koplay, *kovideo);

    // These two cards have a price and a lock but no video button, so their clicks ask for coins
    // when there are too few.
    for (const auto& [card, competition] :
         {std::pair(worldTourCard, Competition::WorldTour), {worldCupCard, Competition::WorldCup}}) {
        const Entry world = entryOf(competition);
        card.price->text = "x" + toText(world.fee);
        card.lock->setActive(!world.isPaid);
    }
}

// whenShort matters only when the run is unpaid and the coins do not cover the fee. A paid run
// starts at once, and an affordable one waits for the player to confirm.
void SelectionMenuListener::enter(Competition competition, WhenShort whenShort) {
    const Entry entry = entryOf(competition);
    if (entry.isPaid) {
        (this->*entry.start)();
    } else if (entry.shortfall() <= 0) {
        // The confirm handler takes no argument, so the choice has to be remembered before the
        // alert opens.
        pending = competition;
        AlertDialogManager::ask(
            "ENTRY FEE FOR " + upperCase(entry.name) + ": \n" + toText(entry.fee) + " coins", *this,
            &SelectionMenuListener::AlertDialogConfirmButtonClicked);
    } else if (whenShort == WhenShort::ShowVideo) {
        showRewardedVideo();
    } else {
        CoinsAlertMenuListener::open(entry.itemName(), entry.fee);
    }
}

// Builds the entry afresh from pending, then leaves it to Purse::buy() whether the payment goes
// through. The run is marked paid inside the purchase, and it starts only if buy() returns true.
void SelectionMenuListener::AlertDialogConfirmButtonClicked() {
    const Entry entry = entryOf(pending);
    Log::info("{}", entry.logLine);
    const bool isPaid = Purse::buy(entry.itemName(), entry.fee, [&] {
        if (pending == Competition::League) Analytics::customEvent("Unlock", {{"Mode", "tournament"}});
        entry.markPaid();
        if (entry.achievement) AchievementManager::unlockOnce(*entry.achievement);
    });
    if (isPaid) (this->*entry.start)();
}

void SelectionMenuListener::OpenQucikGame() {
    OpenQuickGame();
}

// The hub mode is set before the fee is settled. startKnockout() sets it again together with the
// game mode, so that a match never depends on this line alone.
void SelectionMenuListener::OpenKnockout() {
    hub().mode = DataHandler::Mode::KO;
    enter(Competition::Knockout, WhenShort::AskForCoins);
}

// Differs from OpenKnockout() only for a player short of coins, who gets a video instead of the
// coins alert.
void SelectionMenuListener::OpenKnockoutwithvideo() {
    hub().mode = DataHandler::Mode::KO;
    enter(Competition::Knockout, WhenShort::ShowVideo);
}

void SelectionMenuListener::Opentournament() {
    hub().mode = DataHandler::Mode::TOURNAMENT;
    enter(Competition::League, WhenShort::AskForCoins);
}

void SelectionMenuListener::Opentournamentwithvideo() {
    hub().mode = DataHandler::Mode::TOURNAMENT;
    enter(Competition::League, WhenShort::ShowVideo);
}

void SelectionMenuListener::OpenWorldCup() {
    enter(Competition::WorldTour, WhenShort::AskForCoins);
}

void SelectionMenuListener::OpenWorldCupGroups() {
    enter(Competition::WorldCup, WhenShort::AskForCoins);
}

// Hides the main menu's handler of the same name. This one leaves the training mode at NULL_
// instead of BASICS and sends no analytics event.
void SelectionMenuListener::OpenTraningMatch() {
    enterMode(DataHandler::Mode::TRAINING, GameMode::TRAINING);
    ControllerScript::LoadGamePlayScene();
}

void SelectionMenuListener::OpenRateUsDialog() {
    Log::info(" open rate us dialog. ");
    RateUsButtonClicked();
}

void SelectionMenuListener::BackButtonClicked() {
    MenuManager::state = State::MAIN_MENU;
    MenuManager::previousState = State::SELECTION_MENU;
    handOver(*this, hub().Menu_Main);
}

void SelectionMenuListener::startKnockout() {
    Analytics::customEvent("Game Mode", {{"Knockout", 1}});
    enterMode(DataHandler::Mode::KO, GameMode::KNOCKOUT);
    MenuManager::state = State::KNOCKOUT_MENU;
    handOver(*this, hub().Menu_SuddenDeathTournament);
}

// The shared start records the main menu as the previous screen, so the career screen has to put
// itself there afterwards. Swapping the two lines would lose it.
void SelectionMenuListener::startTournament() {
    MainMenuListener::startTournament();
    MenuManager::previousState = State::SELECTION_MENU;
}

void SelectionMenuListener::startWorldCup() {
    enterMode(DataHandler::Mode::QUICK, GameMode::WORLDMAP);
    handOver(*this, screens::kWorldMap);
}

// The world tour also runs with the hub in QUICK; the game mode, WORLDCUP here and WORLDMAP there,
// is what tells them apart.
void SelectionMenuListener::startWorldCupGroups() {
    enterMode(DataHandler::Mode::QUICK, GameMode::WORLDCUP);
    MenuManager::state = State::WORLDCUP_MENU;
    handOver(*this, hub().Menu_wcGroupStage);
}

} // namespace drovana
