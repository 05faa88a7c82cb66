/*
 * Tests the screens on which the player picks a team or a kit, and what the choice costs. The team
 * is stored as a region and a place within it, and changing it ends the paid runs of the
 * competitions, while looking round, cancelling or picking the same team again must keep them. The
 * fixture therefore begins with every run in kRuns set, and the tests count how many are left. The
 * two arrow and shield pickers are worked by touches on the screen instead of named actions.
 */
#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "menus/ScreenNames.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "platform/Preferences.h"
#include "support/FrontEndTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

// A player of the default team with a paid run of every competition.
class TeamChoiceTest : public FrontEndTest {
protected:
    static constexpr std::array kRuns{"KNOCKOUT", "TOURNAMENT", "WORLDCUP", "wcSave"};

    TeamChoiceTest() {
        jumpToMainMenu();
        for (const char* key : kRuns) Preferences::setInt(key, 1);
    }

    static std::size_t runsKept() {
        return std::ranges::count_if(kRuns, [](const char* key) { return Preferences::isSet(key); });
    }

    // A reference to the live value, so each call sees the latest choice.
    static const std::string& ownTeam() { return DataHandler::instance->mySelectedTeam; }

    void touch(std::string_view widgetName);
};

// Touches the middle of the widget as a finger would, with a step after each phase so that press
// and release are seen separately. The widget has to be on the screen, as its place is taken from
// the layout.
void TeamChoiceTest::touch(std::string_view widgetName) {
    const vec2 place = Layout().find(*findWithName(widgetName))->pixels().centre();
    for (const auto phase : {Touch::Phase::Down, Touch::Phase::Up}) {
        driver.touch({0, phase, place});
        driver.step();
    }
}

TEST_F(TeamChoiceTest, AStoredRegionOfNoTableReadsAsTheDefaultRegion) {
    struct Stored {
        const char* region;
        int place;
        const char* team;
    };
    // The place is still used when the region is unknown, so place 2 reads as Canada in the
    // default region. Region names are matched with their capitals, so europe is unknown too, and
    // place 11 lies beyond the nine teams of America and falls back on Brazil.
    for (const Stored stored :
         {Stored{"Atlantis", 2, "Canada"}, {"", 7, "Brazil"}, {"europe", 11, "Brazil"}}) {
        Preferences::setString("myRegion", stored.region);
        Preferences::setInt("mySelectedTeam", stored.place);
        driver.enterScene(scenes::kMenus);
        const auto* header = findWithTag<HeaderBarListener>(HeaderBarListener::kTag);
        EXPECT_EQ(header->NameLabel->text, stored.team) << stored.region;
    }
}

TEST_F(TeamChoiceTest, LookingRoundAndChoosingTheSameTeamKeepsThePaidRuns) {
    driver.open("Menu_RegionTeamSelection");
    ASSERT_TRUE(press("Europe"));
    EXPECT_EQ(layoutFaults(*findWithName("Menu_RegionTeamSelection")), "");
    ASSERT_TRUE(pressInTurn({"backtoCountries", "America"}));
    // Europe has more teams than America, so a tenth button here would be a leftover of the region
    // visited before.
    EXPECT_FALSE(driver.findButton("10"));
    ASSERT_TRUE(press("Brazil"));
    ASSERT_TRUE(reaches("Menu_Main"));

    driver.open(screens::kTeamSelect);
    ASSERT_TRUE(press("AlertDialogConfirmButtonClicked"));
    EXPECT_EQ(ownTeam(), "Brazil");
    // The confirmation alone must not end the runs; only a team that differs from the present one
    // does.
    EXPECT_EQ(runsKept(), kRuns.size());
}

TEST_F(TeamChoiceTest, AnotherTeamEndsTheRunsWithoutLeavingTheScene) {
    driver.open("Menu_RegionTeamSelection");
    // Held from before the choice. It would be empty by the end if the scene had been loaded
    // again, since the old header would have gone with it.
    const Ref<Node> header = findWithName("Menu_Header");
    ASSERT_TRUE(pressInTurn({"Europe", "3"}));
    ASSERT_TRUE(reaches("Menu_Main"));
    EXPECT_EQ(Preferences::getString("myRegion"), "Europe");
    // The buttons count from 1 and the stored places from 0, so button 3 is place 2.
    EXPECT_EQ(Preferences::getInt("mySelectedTeam"), 2);
    EXPECT_EQ(runsKept(), 0);
    EXPECT_TRUE(header);
}

TEST_F(TeamChoiceTest, TheLogoScreenStoresTheTeamThatItShowsUnlessCancelled) {
    driver.open(screens::kTeamSelect);
    ASSERT_TRUE(pressInTurn({"WAR", "AlertDialogCancelButtonClicked"}));
    EXPECT_EQ(ownTeam(), "Brazil");
    EXPECT_EQ(runsKept(), kRuns.size());

    driver.open(screens::kTeamSelect);
    ASSERT_TRUE(pressInTurn({"WAR", "AlertDialogConfirmButtonClicked"}));
    // A new arrival in the menus must still find the chosen team.
    driver.enterScene(scenes::kMenus);
    EXPECT_EQ(ownTeam(), "WAR");
    EXPECT_EQ(runsKept(), 0);
}

TEST_F(TeamChoiceTest, TheLogoScreenOffersOwnedKitsOnlyAndMakesTheChosenOneCurrent) {
    // Together with kit 1, owned from the start, this leaves 1, 5 and 12 to choose from.
    for (const char* kit : {"KITS5", "KITS12"}) BasketBallConstants::unlockItem(kit);
    driver.open(screens::kTeamSelect);
    EXPECT_FALSE(driver.findButton("2"));
    // Each press goes on from the kit before. Down from 1 wraps round to 12, up wraps back to 1,
    // and the next up skips the kits not owned and lands on 5. The last one picks 12 directly by
    // its own button.
    for (const auto& [button, kit] :
         {std::pair{"UniformDownButton", 12}, {"UniformUpButton", 1}, {"UniformUpButton", 5}, {"12", 12}}) {
        ASSERT_TRUE(press(button));
        EXPECT_EQ(BasketBallConstants::getMyUniform(), kit);
        EXPECT_EQ(BasketBallConstants::getCurrentItem(BasketBallConstants::kits), kit);
    }
}

TEST_F(TeamChoiceTest, TheArrowPickerWrapsAndSkipsTheOtherSidesTeam) {
    driver.open("Menus/ArrowTeamPicker");
    // The presses build on one another, so their order matters: each team is the one reached from
    // the team before it.
    for (const auto& [arrow, team] : {std::pair{"selectNextTeam", "WAR"},
                                      {"selectPreviousTeam", "RCK"},
                                      {"selectPreviousTeam", "6ERS"}}) {
        touch(arrow);
        EXPECT_EQ(ownTeam(), team);
    }
}

TEST_F(TeamChoiceTest, TheShieldPickerStoresBothSidesOnItsWayToTheArena) {
    driver.open("Menus/ShieldTeamPicker");
    // Only the player's own side is touched. Green is the picker's own setting for the other side,
    // and Play has to store it all the same.
    touch("Red");
    touch("Play");
    EXPECT_EQ(sceneName(), scenes::kArena);
    EXPECT_EQ(Preferences::getString("Local"), "Red");
    EXPECT_EQ(Preferences::getString("Visit"), "Green");
}

} // namespace
} // namespace drovana
