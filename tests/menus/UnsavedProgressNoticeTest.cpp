#include "core/BasketBallConstants.h"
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

} // namespace
} // namespace drovana
