#include "core/ControllerScript.h"
#include "drive/MatchScout.h"
#include "drive/MatchSetUp.h"
#include "drive/ScriptedPlayer.h"
#include "support/GameTest.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;

// The parameter is the seed, and also the opponents' strength.
class MatchJourney : public testing::WithParamInterface<int>, public GameTest {
protected:
    MatchJourney() : GameTest(GetParam()) {}
};

TEST_P(MatchJourney, IsPlayedToItsEndByStickAndButtons) {
    const int seed = GetParam();
    enterMatch(driver, {.mode = seed % 2 == 0 ? GameMode::QUICK_MATCH : GameMode::STORY, .level = seed});
    const MatchRecord& record = MatchScout::attend().record;
    ASSERT_TRUE(ScriptedPlayer(driver, seed).playMatch());

    EXPECT_GT(record.points[0], 0);
    EXPECT_GT(record.points[1], 0);
    EXPECT_LE(record.mostHandsInASecond, 4);
    EXPECT_LT(record.longestLull, 8);
    EXPECT_EQ(record.ticksWithoutOneBall, 0);
    EXPECT_EQ(ControllerScript::totalNumberOfMatchesPlayed(), 1);
    driver.tap("closeAd");
    EXPECT_TRUE(reaches("Menu_PlayerLineUp"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchJourney, testing::Values(2, 7, 12));

} // namespace
} // namespace drovana
