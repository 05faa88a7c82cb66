#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "drive/monkey/MonkeyFolder.h"
#include "menus/dialogs/UnsavedProgressNotice.h"
#include "support/FrontEndTest.h"

namespace drovana {
namespace {

class UnsavedProgressNoticeTest : public FrontEndTest {
protected:
    UnsavedProgressNoticeTest() { jumpToMainMenu(); }

    // The next write of the preferences fails as it does on a full disk.
    void fillDisk() const {
        std::filesystem::create_symlink("/dev/full", dataFolder.path() / "preferences.json.new");
    }

    static bool ownsStadium(int stadium) {
        return BasketBallConstants::isItemUnlocked(BasketBallConstants::itemKey("ENVR", stadium));
    }
};

TEST_F(UnsavedProgressNoticeTest, APurchaseThatCannotBeSavedIsToldOnce) {
    ASSERT_TRUE(driver.open("Menu_StadiumShop"));
    EXPECT_FALSE(isShowing(UnsavedProgressNotice::kText));
    BasketBallConstants::updateCoins(600);
    fillDisk();
    ASSERT_TRUE(pressInTurn({"2", "2"}));
    ASSERT_TRUE(ownsStadium(2));
    ASSERT_TRUE(shows(UnsavedProgressNotice::kText));
    ASSERT_TRUE(eventually([&] { return !isShowing(UnsavedProgressNotice::kText); }));

    BasketBallConstants::updateCoins(10'000);
    fillDisk();
    ASSERT_TRUE(pressInTurn({"3", "3"}));
    ASSERT_TRUE(ownsStadium(3));
    EXPECT_FALSE(driver.stepUntil([&] { return isShowing(UnsavedProgressNotice::kText); }, 2));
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
    driver.enterScene(scenes::kMenus);
    EXPECT_FALSE(driver.stepUntil(showsNotice, 5));
}

} // namespace
} // namespace drovana
