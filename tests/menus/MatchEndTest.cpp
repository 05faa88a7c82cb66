/*
 * Plays out what follows a finished match: the reward, the story level, the next stop of the world
 * tour and the trophy dialog. The result is set directly instead of being played, and endMatch
 * then leaves through the line-up screen, which is where the coins are earned. Progress is checked
 * through the saved unlock keys, and for trophies in the preferences file itself.
 */
#include <gmock/gmock.h>

#include "content/screens/results/ResultLayout.h"
#include "core/BasketBallConstants.h"
#include "menus/results/MatchEndScreen.h"
#include "menus/results/VictoryMenuListener.h"
#include "modes/GameModeManager.h"
#include "modes/map/WorldTour.h"
#include "modes/story/StoryModeConstants.h"
#include "platform/DataFolder.h"
#include "support/HubTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

using enum GameModeManager::GameMode;
using Progress = BasketBallConstants;

class MatchEndTest : public HubTest {
protected:
    // Leaves the line-up after such a match, and answers with the coins that this earns.
    int endMatch(GameModeManager::GameMode mode, int own, int opponent) {
        driver.enterScene(scenes::kArena);
        GameModeManager::mode = mode;
        setSampleResult(own, opponent);
        // Read before either screen exists, so that a payment made at any moment up to the exit is
        // counted.
        const int before = Progress::getCoins();
        instantiate(hub().Menu_Header);
        instantiate(hub().Menu_PlayerLineUp);
        EXPECT_TRUE(press("BackButtonClicked"));
        driver.step();
        return Progress::getCoins() - before;
    }
};

TEST_F(MatchEndTest, AWinOrADrawPaysAndCompletesAStoryLevel) {
    struct Case {
        int own;
        int coins;
        const char* verdict;
    };
    // The opponent always has 8 points, so 7 loses, 8 draws and 9 wins.
    for (const auto& [own, coins, verdict] : {Case{7, 0, "You lose"}, {8, 20, "Draw"}, {9, 20, "You win"}}) {
        SCOPED_TRACE(verdict);
        // Gives each case a level of its own, 0, 1 and 2, so that a level completed in one case
        // cannot pass for the next one's. The flag checked below belongs to the level just played,
        // not to the one after it.
        const int level = StoryModeConstants::levelNumber = own - 7;
        EXPECT_EQ(endMatch(STORY, own, 8), coins);
        EXPECT_EQ(StoryModeConstants::isLevelUnlocked(level), coins > 0);
        EXPECT_TRUE(shows(verdict));
        EXPECT_EQ(isShowing("Match reward"), coins > 0);
        EXPECT_FALSE(driver.isOpen("Menu_Header"));

        ASSERT_TRUE(press("okclicked"));
        EXPECT_TRUE(shows("8 ppt"));
        EXPECT_EQ(layoutFaults(findComponent<MatchEndScreen>()->node()), "");
        ASSERT_TRUE(press("QuitMatchButtonClicked"));
        EXPECT_TRUE(reachesScene(scenes::kMenus));
    }
}

TEST_F(MatchEndTest, AWonTourMatchOpensTheNextCountryOrContinent) {
    struct Case {
        const char* continent;
        int country;
        std::vector<const char*> opened;
        const char* stillLocked;
    };
    // The selected country counts from 1 but the keys count from 0: beating country 2 opens
    // America_2, the third entry. Beating country 9, the last of America, opens Africa and its
    // first country instead of an America_9. After the last country of Europe there is nothing
    // left to open.
    for (const Case& tour : {Case{"America", 2, {"America_2"}, "Africa"},
                             {"America", 9, {"Africa", "Africa_0"}, "America_9"},
                             {"Asia", 12, {"Europe", "Europe_0"}, "Asia_12"},
                             {"Europe", 12, {}, "Europe_12"}}) {
        hub().selectedContinent = tour.continent;
        hub().selectedCountry = tour.country;
        endMatch(WORLDMAP, 9, 8);
        for (const char* key : tour.opened) EXPECT_TRUE(Progress::isItemUnlocked(key)) << key;
        EXPECT_FALSE(Progress::isItemUnlocked(tour.stillLocked)) << tour.stillLocked;
    }
}

TEST_F(MatchEndTest, TheTourPassesOverThePlayersOwnTeam) {
    const auto winTheCountryBefore = [&](int ownTeam) {
        // Own teams count from 0, so country number ownTeam is the one just before the player's
        // own. Winning there would normally open the entry with index ownTeam, which is the
        // player's team and has to be skipped.
        Progress::saveMySelectedTeam("America", ownTeam);
        Progress::loadMySelectedTeam();
        hub().selectedContinent = "America";
        hub().selectedCountry = ownTeam;
        endMatch(WORLDMAP, 9, 8);
    };
    // Beating country 7 would open entry 7, which is the player's own, so entry 8 opens and Africa
    // stays shut.
    winTheCountryBefore(7); // Brazil
    EXPECT_TRUE(worldtour::isOpen("America", 8));
    EXPECT_FALSE(worldtour::isOpen("Africa"));

    winTheCountryBefore(8); // Argentina, the last of America
    EXPECT_TRUE(worldtour::isOpen("Africa", 0));
}

TEST_F(MatchEndTest, TheTrophyPaysItsModesPrizeInTheSaveThatFinishesTheRun) {
    struct Case {
        GameModeManager::GameMode mode;
        const char* title;
        int prize;
    };
    for (const Case& cup : {Case{KNOCKOUT, "AMERICAN CHAMPION", 150},
                            {TOURNAMENT, "CLUB KING", 200},
                            {QUARTERFINAL, "WORLDCUP WON", 250},
                            {STORY, "Collect", 0}}) {
        SCOPED_TRACE(cup.title);
        driver.enterScene(scenes::kArena);
        GameModeManager::mode = cup.mode;
        Progress::updateCoins(7000);
        // Reads the file anew at each call, so it shows what has been saved and not what is held
        // in memory.
        const auto onDisk = [] { return DataFolder::read("preferences.json").value(); };

        // The callback stands for the step that finishes the run. Its value must not be on disk
        // while it is still running, but must be there together with the prize once award returns;
        // otherwise an interruption between two saves could finish the run without paying, or pay
        // for a run that is still open.
        VictoryMenuListener::award([&] {
            Preferences::saveInt(cup.title, 1);
            EXPECT_THAT(onDisk(), testing::Not(testing::HasSubstr(cup.title)));
        });
        EXPECT_THAT(onDisk(), testing::HasSubstr(cup.title));
        EXPECT_THAT(onDisk(), testing::HasSubstr(std::to_string(7000 + cup.prize)));

        EXPECT_TRUE(shows(cup.title));
        ASSERT_TRUE(press("Destroy"));
        EXPECT_TRUE(reachesScene(cup.mode == QUARTERFINAL ? scenes::kMenus : scenes::kArena));
        // Checked again after the dialog has closed, as closing it must not pay a second time.
        EXPECT_EQ(Progress::getCoins(), 7000 + cup.prize);
    }
}

} // namespace
} // namespace drovana
