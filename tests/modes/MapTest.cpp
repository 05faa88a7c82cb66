/*
 * Covers three ways to choose an opponent on a map: the world tour with its continents and
 * countries, the level map, and the map selection with its star store. Tests set up progress by
 * opening places directly in the store, then go through the screens and check the markers, the
 * cards and where a press leads. Places are numbered from 0 throughout. A screen that is already
 * open has to be left and entered again before a change made directly in the store is checked.
 */
#include <gmock/gmock.h>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/ui/Label.h"
#include "menus/ScreenNames.h"
#include "menus/map/WorldMapMenuListener.h"
#include "modes/map/LevelMap.h"
#include "modes/map/LevelSelectionManager.h"
#include "modes/map/MapMenuListner.h"
#include "services/ads/AdController.h"
#include "support/FrontEndTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

using Store = LevelSelectionManager;

class MapTest : public FrontEndTest {
protected:
    MapTest() { jumpToMainMenu(); }

    static DataHandler& hub() { return *DataHandler::instance; }
};

TEST_F(MapTest, WhatIsLockedOnTheWorldMapLeadsNowhere) {
    ASSERT_TRUE(driver.open(screens::kWorldMap));
    ASSERT_TRUE(press("Africa"));
    EXPECT_TRUE(shows("WIN AGAINST ALL THE TEAM"));

    ASSERT_TRUE(pressInTurn({"okButtonClicked", "America", "3"}));
    // A locked country is still selected and its price of 50 noted, but the press must not go on
    // to a match.
    EXPECT_FALSE(driver.isOpen("Menu_Versus"));
    EXPECT_EQ(hub().selectedCountry, 3);
    EXPECT_EQ(hub().neededCoins, 50);

    ASSERT_TRUE(pressInTurn({"Back", "Back"}));
    EXPECT_TRUE(reaches("Menu_Main"));
}

TEST_F(MapTest, TheMarkersFollowTheLastOpenPlaceAndTheVideoEndsWithTheContinent) {
    BasketBallConstants::saveMySelectedTeam("League", 0); // a club, which the tour never meets
    BasketBallConstants::loadMySelectedTeam();
    for (std::size_t stop = 0; stop < worldtour::kContinents.size(); ++stop) {
        const std::string_view continent = worldtour::kContinents[stop];
        SCOPED_TRACE(continent);
        // The index of the last country. With 9 teams it is 8, and the loop below opens 1 to 7, so
        // that the last one alone stays shut. The team marker then belongs on card 7 and the video
        // button on card 8.
        const int last = static_cast<int>(ControllerScript::teamsOf(continent).size()) - 1;
        worldtour::open(continent);
        for (int country = 1; country < last; ++country) worldtour::open(continent, country);
        ASSERT_TRUE(driver.open(screens::kWorldMap));
        WorldMapMenuListener& map = *findComponent<WorldMapMenuListener>();
        EXPECT_EQ(map.pointer->parent(), map.continents[stop].pointerPlace.get());

        ASSERT_TRUE(press(continent));
        EXPECT_EQ(map.teamPointer->parent(), map.countries[last - 1].card.get());
        EXPECT_EQ(map.watchVideoButtonSprite->parent(), map.countries[last].card.get());
        EXPECT_EQ(layoutFaults(map.node()), "");

        // With the last country open the continent has nothing left to unlock, so the video button
        // has to be gone once the list is entered again.
        worldtour::open(continent, last);
        ASSERT_TRUE(pressInTurn({"Back", continent}));
        EXPECT_FALSE(driver.findButton("watchVideoButton"));
    }
}

// The default team is Brazil, the last but one of America.
TEST_F(MapTest, ThePlayersOwnTeamIsNoCountryToBeat) {
    for (int country = 1; country < 7; ++country) worldtour::open("America", country);
    ASSERT_TRUE(driver.open(screens::kWorldMap));
    const WorldMapMenuListener& map = *findComponent<WorldMapMenuListener>();
    ASSERT_TRUE(press("America"));
    EXPECT_FALSE(map.countries[7].card->isActive());
    // Card 8 would be the ninth if all were counted. The own team's card 7 is hidden and takes no
    // number, so the label reads 8.
    EXPECT_EQ(map.countries[8].number->text, "8");
    EXPECT_EQ(map.watchVideoButtonSprite->parent(), map.countries[8].card.get());
    EXPECT_EQ(layoutFaults(map.node()), "");

    worldtour::open("America", 7);
    // The button is named by the index, not by the label. Card 8 now leads to a match, although
    // the line above opened 7 and not 8.
    ASSERT_TRUE(pressInTurn({"Back", "America", "8"}));
    EXPECT_TRUE(reaches("Menu_Versus"));
    EXPECT_EQ(ControllerScript::team2Name, "Argentina");
}

TEST_F(MapTest, AVideoThatIsClosedEarlyOpensNothingThenOrLater) {
    ASSERT_TRUE(driver.open(screens::kWorldMap));
    ASSERT_TRUE(eventually([] { return AdController::instance->IsRewardedAdAvailable(); }));
    ASSERT_TRUE(pressInTurn({"America", "watchVideoButton", "closeAd"}));
    ASSERT_TRUE(eventually([] { return AdController::instance->IsRewardedAdAvailable(); }));
    // This video is started without the map and watched to its end. If the closed one had left its
    // request waiting, its reward would be paid out now.
    AdController::instance->ShowAd(AdController::AdType::REWARDED);
    ASSERT_TRUE(watchVideo());
    // Gives a late reward time to arrive before the country is checked.
    driver.step(10);
    EXPECT_FALSE(worldtour::isOpen("America", 1));
}

TEST_F(MapTest, AnOpenLevelIsWalkedToAndOpensTheVersusScreen) {
    ASSERT_TRUE(driver.open(screens::kLevelMap));
    LevelMap& map = *findComponent<LevelMap>();
    // Markers are indexed from 0 and levels are shown from 1, so marker 10 carries the label 11.
    EXPECT_EQ(map.markers[10]->child(1).get<Label>()->text, "11");

    map.isConfirmationEnabled = true;
    // With confirmation on, a press selects a level without starting it. The press on Level9 must
    // not replace the selection, which stays at 3.
    ASSERT_TRUE(pressInTurn({"Level3", "Level9"}));
    EXPECT_EQ(findComponent<MapMenuListner>()->SelectedLevelNumber, 3);
    EXPECT_FALSE(eventually([&] { return driver.isOpen(screens::kVersus); }, 2));

    map.isConfirmationEnabled = false;
    ASSERT_TRUE(press("Level2"));
    EXPECT_TRUE(reaches(screens::kVersus));
    EXPECT_EQ(hub().MapLevelNo, 2);
}

TEST_F(MapTest, AMapListsItsCountriesAndOneOfThemStartsAMatch) {
    ASSERT_TRUE(driver.open(screens::kMapSelection));
    ASSERT_TRUE(press("fourButtonClicked"));
    EXPECT_TRUE(shows("AUS"));
    // One country and the way back make up the two buttons.
    EXPECT_EQ(driver.buttons().size(), 2);

    ASSERT_TRUE(pressInTurn({"Back", "fiveButtonClicked", "JPN"}));
    EXPECT_TRUE(reachesScene(scenes::kArena));
    EXPECT_EQ(Store::instance->selectedOponentCountry, "JPN");
}

TEST_F(MapTest, StarsOnlyRiseUntilTheStoreIsReset) {
    Store::setStarsForCountry("GRE", 2);
    // A worse result after a better one is ignored, so the 2 stars from before remain.
    Store::setStarsForCountry("GRE", 1);
    EXPECT_EQ(Store::getStarsForCountry("GRE"), 2);

    Store::unlockAllItems();
    EXPECT_EQ(Store::getStarsForCountry("GRE"), 3);
    EXPECT_EQ(Store::highestUnlockedCountryForMap(5), 12);

    // The reset is the one way down here: stars that setStarsForCountry would not lower go back to
    // 0, and the highest open map and country return to index 0.
    Store::instance->resetLevelData();
    EXPECT_EQ(Store::getStarsForCountry("GRE"), 0);
    EXPECT_EQ(Store::highestUnlockedCountryForMap(5), 0);
    EXPECT_EQ(Store::highestUnlockedMap(), 0);
}

} // namespace
} // namespace drovana
