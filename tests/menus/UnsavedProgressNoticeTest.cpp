/*
 * Makes saving or loading fail with real files and checks where and how often the player is told.
 * Two texts are involved: kText for progress that cannot be written and kSetAsideText for a file
 * that cannot be read. Tests on the fixture break the disk in a running game, while the plain
 * tests prepare a data folder first and then start a Driver of their own on it.
 */
#include <algorithm>
#include <fstream>

#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "drive/monkey/MonkeyFolder.h"
#include "engine/time/Time.h"
#include "menus/dialogs/UnsavedProgressNotice.h"
#include "support/FileSizeLimit.h"
#include "support/FrontEndTest.h"

namespace drovana {
namespace {

// Serves the tests that own their Driver. It looks once at the texts of the moment and does not
// wait, so callers wrap it in stepUntil.
bool shows(const Driver& driver, std::string_view text) {
    return std::ranges::any_of(driver.texts(), [&](const SurveyedText& shown) { return shown.text == text; });
}

class UnsavedProgressNoticeTest : public FrontEndTest {
protected:
    UnsavedProgressNoticeTest() { jumpToMainMenu(); }

    static bool ownsStadium(int stadium) {
        return BasketBallConstants::isItemUnlocked(BasketBallConstants::itemKey("ENVR", stadium));
    }
};

TEST_F(UnsavedProgressNoticeTest, APurchaseThatCannotBeSavedIsToldOnce) {
    ASSERT_TRUE(driver.open("Menu_StadiumShop"));
    EXPECT_FALSE(isShowing(UnsavedProgressNotice::kText));
    BasketBallConstants::updateCoins(600);
    // The limit comes after the shop is open and the coins are in, so that the purchase is what
    // fails to save. It lasts to the end of the test because the second purchase must fail as
    // well.
    const FileSizeLimit fullDisk(0);
    ASSERT_TRUE(pressInTurn({"2", "2"}));
    ASSERT_TRUE(ownsStadium(2));
    ASSERT_TRUE(shows(UnsavedProgressNotice::kText));
    ASSERT_TRUE(eventually([&] { return !isShowing(UnsavedProgressNotice::kText); }));

    BasketBallConstants::updateCoins(10'000);
    ASSERT_TRUE(pressInTurn({"3", "3"}));
    ASSERT_TRUE(ownsStadium(3));
    // A false result means that the whole wait passed without the notice, although this save
    // failed too.
    EXPECT_FALSE(driver.stepUntil([&] { return isShowing(UnsavedProgressNotice::kText); }, 2));
}

TEST_F(UnsavedProgressNoticeTest, ASaveThatFailsOnAScreenThatStopsTheGameIsToldThereAndKeepsItStill) {
    const FileSizeLimit fullDisk(0);
    ASSERT_TRUE(driver.open("Menu_MatchEnd_Quick"));
    ASSERT_TRUE(shows(UnsavedProgressNotice::kText));
    EXPECT_TRUE(driver.isOpen("Menu_MatchEnd_Quick"));
    EXPECT_EQ(Time::scale(), 0);
    // The time scale is 0 here, so a notice that counted scaled time would never go away.
    EXPECT_TRUE(eventually([&] { return !isShowing(UnsavedProgressNotice::kText); }));
}

TEST(UnsavedProgressNotice, SavedProgressThatCannotBeReadIsToldOnEachScreenThatFindsIt) {
    // A null firstScreen marks a file that is read on the way to the first menu, so its notice is
    // expected there without opening anything.
    struct Case {
        const char* file;
        const char* firstScreen; // where it is read, after the start-up
    };
    for (const auto& [file, firstScreen] :
         {Case{"preferences.json", nullptr}, Case{"PlayerListInfo.dat", "Menu_PlayerLineUp"}}) {
        SCOPED_TRACE(file);
        const TempFolder folder;
        // The closing brace is missing, so the text is not valid JSON. The temporary stream closes
        // at the end of the statement, which puts the file on disk before the driver starts.
        std::ofstream(folder.path() / file) << "{\"COINS_KEY\": 5";
        Driver driver({.dataFolder = folder.path()});
        driver.enterScene(scenes::kMenus);
        if (firstScreen) {
            EXPECT_FALSE(
                driver.stepUntil([&] { return shows(driver, UnsavedProgressNotice::kSetAsideText); }, 2));
            ASSERT_TRUE(driver.open(firstScreen));
        }
        EXPECT_TRUE(driver.stepUntil([&] { return shows(driver, UnsavedProgressNotice::kSetAsideText); }));
        EXPECT_TRUE(driver.isOpen(firstScreen ? firstScreen : "Menu_RegionTeamSelection"));
        EXPECT_TRUE(std::filesystem::exists(folder.path() / (file + std::string(".damaged"))));
        EXPECT_TRUE(driver.stepUntil([&] { return !shows(driver, UnsavedProgressNotice::kSetAsideText); }));

        // Damages the list again within the same run. Unlike a failed save, this is told each
        // time, and in the second case a .damaged copy of the same file already exists.
        std::ofstream(folder.path() / "PlayerListInfo.dat") << "damaged too";
        ASSERT_TRUE(driver.open("Menu_PlayerLineUp"));
        EXPECT_TRUE(driver.stepUntil([&] { return shows(driver, UnsavedProgressNotice::kSetAsideText); }));
    }
}

TEST(UnsavedProgressNotice, AReadOnlyFolderIsToldAtTheFirstMenuAndOnlyThere) {
    const MonkeyFolder folder(MonkeyFolder::Kind::ReadOnly, 1);
    Driver driver({.dataFolder = folder.path()});
    const auto showsNotice = [&] {
        return std::ranges::any_of(driver.texts(), [](const SurveyedText& shown) {
            return shown.text == UnsavedProgressNotice::kText;
        });
    };
    driver.enterScene(scenes::kMenus);
    EXPECT_TRUE(driver.stepUntil(showsNotice));
    EXPECT_TRUE(driver.stepUntil([&] { return !showsNotice(); }));
    // The folder is still read-only on this second entry, so silence shows that the notice is tied
    // to the first menu and not to each one.
    driver.enterScene(scenes::kMenus);
    EXPECT_FALSE(driver.stepUntil(showsNotice, 5));
}

} // namespace
} // namespace drovana
