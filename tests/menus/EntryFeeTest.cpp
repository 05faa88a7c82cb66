/*
 * Walks through the ways into each competition and checks what is paid, by coins or by a video,
 * and what is remembered. A paid entry leaves a ticket in Preferences, and later visits read it
 * instead of charging again. The tournament can be entered from the main menu and from the mode
 * selection, and both doors must respect the same ticket. Tests set the coins, press buttons in
 * the order a player would, and compare the balance afterwards.
 */
#include "core/AchievementManager.h"
#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/TeamManagementScript.h"
#include "modes/GameModeManager.h"
#include "platform/Preferences.h"
#include "services/rewards/PluginCallBacksManager.h"
#include "support/FrontEndTest.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;

class EntryFeeTest : public FrontEndTest {
protected:
    EntryFeeTest() { jumpToMainMenu(); }

    void openWith(int coins) {
        BasketBallConstants::updateCoins(coins);
        // The game mode is cleared before the screen opens and the hub mode after it, so the
        // values read later can only come from the button that was pressed.
        GameModeManager::mode = GameMode::NONE;
        driver.open("Menu_ModeSelection");
        DataHandler::instance->mode = DataHandler::Mode::OFF;
    }
};

TEST_F(EntryFeeTest, TheFeeIsTakenOnceAndStartsTheCompetitionThatWasPressed) {
    struct Case {
        const char* button;
        int fee;
        const char* ticket;
        GameMode mode;
        DataHandler::Mode hubMode;
    };
    using enum DataHandler::Mode;
    for (const Case& entry : {
             Case{"OpenKnockout", 300, "KNOCKOUT", GameMode::KNOCKOUT, KO},
             Case{"Opentournament", 520, "TOURNAMENT", GameMode::TOURNAMENT, TOURNAMENT},
             Case{"OpenWorldCup", 150, "WORLDTOUR", GameMode::WORLDMAP, QUICK},
             Case{"OpenWorldCupGroups", 150, "WORLDCUP", GameMode::WORLDCUP, QUICK},
         }) {
        SCOPED_TRACE(entry.button);
        // Without its ticket the competition asks for its fee again. The coins match the fee
        // exactly, so paying must leave 0.
        Preferences::erase(entry.ticket);
        openWith(entry.fee);
        ASSERT_TRUE(pressInTurn({entry.button, "okButtonClicked"}));
        EXPECT_EQ(BasketBallConstants::getCoins(), 0);
        EXPECT_TRUE(Preferences::isSet(entry.ticket));
        EXPECT_EQ(GameModeManager::mode, entry.mode);
        EXPECT_EQ(DataHandler::instance->mode, entry.hubMode);

        // The second visit has plenty of coins but also the ticket, so the same button goes
        // straight in and the 1000 stay untouched.
        openWith(1000);
        ASSERT_TRUE(press(entry.button));
        EXPECT_EQ(GameModeManager::mode, entry.mode);
        EXPECT_EQ(BasketBallConstants::getCoins(), 1000);
    }
    EXPECT_EQ(AchievementManager::getTotalNumberOfAchievementsUnlocked(), 2);
}

TEST_F(EntryFeeTest, ALeagueRunHasOneTicketAtBothDoors) {
    // Two screens are left one after the other, and their back buttons differ only in the first
    // letter's case.
    const auto leaveForMainMenu = [this] { return pressInTurn({"backButtonClicked", "BackButtonClicked"}); };
    BasketBallConstants::updateCoins(600);
    ASSERT_TRUE(pressInTurn({"OpenCareerModeClicked", "Opentournament", "okButtonClicked"}));
    ASSERT_TRUE(reaches("Menu_TornamentLevel"));
    ASSERT_TRUE(leaveForMainMenu());
    EXPECT_FALSE(isShowing("Unlock"));
    ASSERT_TRUE(press("OnClick_Tournamet"));
    ASSERT_TRUE(reaches("Menu_TornamentLevel"));
    // 600 coins less the fee of 520 leave 80, too few for a second fee. Each later entry in this
    // test must keep this balance.
    EXPECT_EQ(BasketBallConstants::getCoins(), 80);

    // Giving up the league takes the ticket away. This time it is earned by a video at the main
    // menu, and the mode selection must then let the player in without asking for coins.
    BasketBallConstants::tournamentQuitAndResetStaticVariables();
    ASSERT_TRUE(leaveForMainMenu());
    ASSERT_TRUE(press("OnClick_Tournamet"));
    ASSERT_TRUE(watchVideo());
    ASSERT_TRUE(reaches("Menu_TornamentLevel"));
    ASSERT_TRUE(pressInTurn({"backButtonClicked", "Opentournament"}));
    ASSERT_TRUE(reaches("Menu_TornamentLevel"));
    EXPECT_EQ(BasketBallConstants::getCoins(), 80);

    // A league begun at the main menu before its card gave a ticket.
    Preferences::setInt("TOURNAMENT", 0);
    // The ticket is cleared while the league itself is saved as running, and the saved run alone
    // must open the door.
    BasketBallConstants::SavetournamentStaticVariablesValue();
    ASSERT_TRUE(pressInTurn({"backButtonClicked", "Opentournament"}));
    ASSERT_TRUE(reaches("Menu_TornamentLevel"));
    EXPECT_EQ(BasketBallConstants::getCoins(), 80);
}

TEST_F(EntryFeeTest, StartingTheLeagueOverTakesItsTicketFromBothDoors) {
    ASSERT_TRUE(press("OnClick_Tournamet"));
    ASSERT_TRUE(watchVideo());
    ASSERT_TRUE(reaches("Menu_TornamentLevel"));
    ASSERT_TRUE(pressInTurn({"backButtonClicked", "BackButtonClicked"}));

    // Starting over has to bring the lock back on the main menu. The test does this twice, once
    // for each door, because entering again by video earns a new ticket.
    ASSERT_TRUE(pressInTurn({"SettingsButtonClicked", "ResetTournament", "okButtonClicked", "CloseDialog"}));
    ASSERT_TRUE(reaches("Menu_Main"));
    EXPECT_TRUE(isShowing("Unlock"));
    driver.step(5 * Time::kTicksPerSecond); // for the next video to load
    ASSERT_TRUE(press("OnClick_Tournamet"));
    ASSERT_TRUE(shows("Reward earned"));
    // The reward is earned while the video is still open, and the league opens only after it is
    // closed.
    EXPECT_FALSE(driver.isOpen("Menu_TornamentLevel"));
    ASSERT_TRUE(press("closeAd"));
    ASSERT_TRUE(pressInTurn({"backButtonClicked", "BackButtonClicked"}));

    ASSERT_TRUE(pressInTurn({"SettingsButtonClicked", "ResetTournament", "okButtonClicked", "CloseDialog"}));
    // With 600 coins the fee could be paid, so the question itself shows that the ticket is gone,
    // and nothing opens before the answer.
    BasketBallConstants::updateCoins(600);
    ASSERT_TRUE(pressInTurn({"OpenCareerModeClicked", "Opentournament"}));
    EXPECT_TRUE(shows("ENTRY FEE FOR TOURNAMENT: \n520 COINS"));
    EXPECT_FALSE(driver.isOpen("Menu_TornamentLevel"));
}

TEST_F(EntryFeeTest, ADeclinedFeeIsNotPaidWithTheNextOne) {
    openWith(1000);
    // The tournament's question is declined and the knockout's accepted. Only 300 may go, leaving
    // 700; if the first question were still subscribed, both fees would be taken and 180 would
    // remain.
    ASSERT_TRUE(pressInTurn({"Opentournament", "closeButtonClicked", "OpenKnockout"}));
    EXPECT_TRUE(shows("ENTRY FEE FOR KNOCKOUT: \n300 COINS"));
    ASSERT_TRUE(press("okButtonClicked"));
    EXPECT_EQ(BasketBallConstants::getCoins(), 700);
    EXPECT_FALSE(BasketBallConstants::isTournamentUnlock());
}

TEST_F(EntryFeeTest, APlayerWhoIsShortEarnsCoinsByAVideoWhateverTheLastOnePaid) {
    openWith(200);
    // The reward kind is set to a different one, as if left by an earlier video. The button
    // pressed next must choose its own.
    PluginCallBacksManager::rewardCurrentState = PluginCallBacksManager::AdRewardStates::WorldCupReward;
    EXPECT_TRUE(isShowing("100 more needed"));
    ASSERT_TRUE(press("OpenKnockoutwithvideo"));
    ASSERT_TRUE(watchVideo());
    // The video adds 100 coins to the 200. The knockout at 300 is now within reach, so its video
    // button goes, and the tournament at 520 is 220 short.
    ASSERT_TRUE(shows("220 more needed"));
    EXPECT_FALSE(driver.findButton("OpenKnockoutwithvideo"));

    ASSERT_TRUE(press("Opentournament"));
    EXPECT_TRUE(shows("Tournament Mode"));
    EXPECT_EQ(BasketBallConstants::getCoins(), 300);
}

TEST_F(EntryFeeTest, TheQuickGameHasAnOpponentAndRounds) {
    // With no coins at all, the quick game must still open, since it has no fee.
    openWith(0);
    ASSERT_TRUE(press("OpenQucikGame"));
    EXPECT_TRUE(driver.isOpen("Menu_Versus"));
    EXPECT_NE(ControllerScript::team2Name, "");
    EXPECT_GE(TeamManagementScript::NUMBER_OF_ROUNDS, 2);
}

} // namespace
} // namespace drovana
