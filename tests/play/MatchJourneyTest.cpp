/*
 * Plays whole matches from seeds and judges them by the record that MatchScout keeps. One suite
 * plays with purpose, one checks that the computer is a real opponent, and one presses keys at
 * random to see that the match still ends. The seed picks the mode and drives the player, so a
 * failing case can be run again by its number.
 */
#include "core/ControllerScript.h"
#include "drive/MatchScout.h"
#include "drive/MatchSetUp.h"
#include "drive/ScriptedPlayer.h"
#include "match/InGameState.h"
#include "support/GameTest.h"

namespace drovana {
namespace {

// Even seeds play a quick match and odd ones a story match, so each list of seeds below needs both
// kinds to cover both modes.
GameModeManager::GameMode modeOf(int seed) {
    return seed % 2 == 0 ? GameModeManager::GameMode::QUICK_MATCH : GameModeManager::GameMode::STORY;
}

// The parameter is the seed, and also the opponents' strength.
class MatchJourney : public testing::WithParamInterface<int>, public GameTest {
protected:
    MatchJourney() : GameTest(GetParam()) {}
};

TEST_P(MatchJourney, IsPlayedToItsEndByStickAndButtons) {
    const int seed = GetParam();
    enterMatch(driver, {.mode = modeOf(seed), .level = seed});
    // A reference, taken before play starts: the record fills while the match runs and is read
    // when it is over.
    const MatchRecord& record = MatchScout::attend().record;
    ASSERT_TRUE(ScriptedPlayer(driver, seed).playMatch());

    EXPECT_GT(record.points[0], 0);
    EXPECT_GT(record.points[1], 0);
    EXPECT_LE(record.mostHandsInASecond, 4);
    EXPECT_LT(record.longestLull, 8);
    EXPECT_EQ(record.ticksWithoutOneBall, 0);
    EXPECT_EQ(ControllerScript::totalNumberOfMatchesPlayed(), 1);
    // The result is ignored on purpose, as an ad may or may not be in the way.
    driver.tap("closeAd");
    EXPECT_TRUE(reaches("Menu_PlayerLineUp"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchJourney, testing::Values(2, 7, 12));

// Short matches, at levels of two rounds. A side that only ever concedes is no opponent.
TEST(MatchContest, TheComputerScoresInEveryMatchAndTakesAFairShareOfThePoints) {
    MatchRecord::Pair points{};
    for (const auto& [seed, level] : {std::pair{3, 0}, {5, 2}, {9, 5}}) {
        SCOPED_TRACE(seed);
        // A folder and a driver for each match keep saved data and state of one match out of the
        // next.
        const TempFolder folder;
        Driver driver({.dataFolder = folder.path(), .seed = static_cast<std::uint64_t>(seed)});
        enterMatch(driver, {.mode = GameModeManager::GameMode::QUICK_MATCH, .level = level});
        const MatchRecord& record = MatchScout::attend().record;
        ASSERT_TRUE(ScriptedPlayer(driver, seed).playMatch());
        EXPECT_GT(record.points[1], 0);
        for (const int side : {0, 1}) points[side] += record.points[side];
    }
    // At least a third of the points, checked without division: 20 - 10 passes with 30 >= 30,
    // while 22 - 10 fails with 30 < 32.
    EXPECT_GE(points[1] * 3, points[0] + points[1]) << points[0] << " - " << points[1];
}

using MatchMonkey = MatchJourney;

TEST_P(MatchMonkey, NoMashingOfKeysStallsTheMatchOrLosesTheBall) {
    const int seed = GetParam();
    const InGameState& match =
        enterMatch(driver, {.mode = modeOf(seed), .level = seed % MatchSetUp::kLevels});
    const MatchRecord& record = MatchScout::attend().record;
    ScriptedPlayer usher(driver, seed);
    RandomSequence paws(seed);
    constexpr std::array kKeys{Key::Left, Key::Right, Key::Up, Key::Down, Key::Z, Key::X, Key::C, Key::Space};

    const auto isOver = [&] { return match.state == InGameState::GameState::GAMEOVER; };
    // The limit turns a match that hangs into a failure of the check after the loop instead of an
    // endless test.
    for (int move = 0; move < 20000 && !isOver(); ++move) {
        // The upper bound has to be exclusive, as it is the array's size. The second draw decides
        // evenly between pressing and releasing, so keys may stay held over several moves.
        driver.key(kKeys[paws.integer(0, kKeys.size())], paws.integer(0, 2) == 0);
        driver.step(paws.integer(1, 12));
        if (paws.integer(0, 300) == 0) driver.tap("onPause");
        // The usher does not play, but clears what random keys cannot. If it finds nothing to
        // dismiss, the buttons that lead out of a pause or a skippable scene are tried.
        if (move % 8 == 0 && !usher.dismissInterruption()) {
            for (const char* button : {"ResumeButtonClicked", "skiper", "continueButtonClicked"})
                driver.tap(button);
        }
    }
    EXPECT_TRUE(isOver());
    EXPECT_LE(record.mostHandsInASecond, 4);
    EXPECT_LT(record.longestLull, 8);
    EXPECT_EQ(record.ticksWithoutOneBall, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchMonkey, testing::Values(1, 8, 17));

} // namespace
} // namespace drovana
