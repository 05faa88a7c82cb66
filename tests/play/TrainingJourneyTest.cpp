/*
 * Plays the tutorial and the ten challenges to their end, by following the coach, by keys, by
 * failing first and by random input. The fixtures bring the game to a starting point, then
 * playsUntil follows the coach until a condition on the shared training state, the ball or the
 * coach holds. Between such stretches a test takes over with stick, button or key to cause a
 * mistake, and then checks that play can still be completed. Restarts show that progress is saved.
 */
#include "core/SceneNames.h"
#include "engine/ui/Label.h"
#include "modes/training/ChallengesSelector.h"
#include "platform/WallClock.h"
#include "support/LayoutFaults.h"
#include "support/TrainingTest.h"

namespace drovana {
namespace {

constexpr int kChallenges = 10;

class TutorialJourney : public TrainingTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(startGame());
        ASSERT_TRUE(chooseFirstTeam());
        ASSERT_TRUE(startTutorial());
    }

    testing::AssertionResult reachesStep(Step step) {
        return playsUntil([step] { return TrainingPopUps::state == step && ball().isHeldByUser(); });
    }

    // The restart drops what was in memory, so opening the quick game afterwards rests on what was
    // saved.
    void expectModesOpenForGood() {
        ASSERT_TRUE(trainee.finishTutorial());
        driver.restart();
        ASSERT_TRUE(startGame());
        EXPECT_TRUE(pressInTurn({"beginButtonClicked", "OpenQuickGame"}));
    }
};

TEST_F(TutorialJourney, TheCoachAsksForEachStepInTurnAndNeverTakesHisPraiseBack) {
    std::vector<std::string> lines;
    ASSERT_TRUE(playsUntil([&] {
        if (!TrainingPopUps::tInstance) return true;
        // A message is polled many times while it stays up, so it is recorded just when it
        // changes; one that returns later is recorded again.
        if (lines.empty() || lines.back() != coach().message->text) lines.push_back(coach().message->text);
        return false;
    }));
    const auto follows = [&](std::string_view praise) {
        // Searches from the end, so the last showing of a praise counts. base() of a reverse
        // iterator points one element further on: for the lines {request, praise, next} it gives
        // next.
        const auto last = std::find(lines.rbegin(), lines.rend(), praise);
        return last == lines.rend() ? "" : *last.base();
    };
    EXPECT_EQ(follows("Pick the ball"), "PRESS THE PASS BUTTON TO PASS NEAREST PLAYER");
    EXPECT_EQ(follows("GREAT PASS "), "MOVE TOWARDS THE LEFT POLE & PRESS THE SHOOT BUTTON TO BUCKET");
    EXPECT_EQ(follows("GREAT SHOOT"), "MOVE INSIDE DUNK LINE WITH A BALL");
    EXPECT_EQ(follows("GREAT DUNK"), "PRESS CAMERA BUTTON TO VIEW 2 OTHER CAMERA ANGLES.");
    EXPECT_EQ(follows("GREAT JOB!"), "GOOD JOB.\n YOUR TRAINING HAS BEEN COMPLETED.");
    EXPECT_TRUE(press("OpenQuickGame"));
}

TEST_F(TutorialJourney, ItCanBeFinishedAfterADroppedPassAMissedShotAndAWalkOutOfBounds) {
    const vec3 farCorner{-7.5F, 0, -13.5F};
    const vec3 behindTheBoard{0, 0, 14.8F};
    ASSERT_TRUE(reachesStep(Step::PASS));
    ASSERT_TRUE(runsTo(farCorner));
    match().players[4]->node().setPosition(-farCorner); // nearer than this he catches every pass
    ASSERT_TRUE(press("passButtonClicked"));
    ASSERT_TRUE(shows("Collect the ball and pass again"));

    ASSERT_TRUE(reachesStep(Step::SHOOT));
    ASSERT_TRUE(runsTo(behindTheBoard));
    ASSERT_TRUE(press("shootButtonClicked"));
    // The ball must first be seen without an owner; otherwise the next wait would end at once on
    // the ball still held before the shot.
    ASSERT_TRUE(eventually([] { return !ball().owner; }));
    ASSERT_TRUE(playsUntil([] { return ball().isHeldByUser(); }));
    ASSERT_EQ(match().goalCount_local, 0);

    ASSERT_TRUE(reachesStep(Step::DUNK));
    ASSERT_TRUE(runsTo({-20, 0, 0}, [&] { return isShowing("player out of bound"); }));
    EXPECT_TRUE(eventually([&] { return !isShowing("player out of bound"); }));
    expectModesOpenForGood();
}

TEST_F(TutorialJourney, TheKeysPlayItTooAndAnEarlyShotLeavesNoStaleButton) {
    const auto holdUntil = [&](std::initializer_list<Key> keys, const std::function<bool()>& condition) {
        for (const Key key : keys) driver.key(key, true);
        // The result is kept until the keys are released, so a condition that times out leaves no
        // key down for the steps after it.
        auto result = eventually(condition);
        for (const Key key : keys) driver.key(key, false);
        return result;
    };
    const auto hasBall = [] { return ball().isHeldByUser(); };
    ASSERT_TRUE(playsUntil(hasBall));
    ASSERT_TRUE(holdUntil({Key::Left}, [] { return ball().owner->node().position().z > 5; }));
    ASSERT_TRUE(holdUntil({Key::C}, [] { return ball().dunkButtonEnded; }));
    ASSERT_TRUE(shows("GREAT SHOOT"));

    ASSERT_TRUE(reachesStep(Step::DUNK));
    EXPECT_FALSE(driver.findButton("passButtonClicked"));
    ASSERT_TRUE(holdUntil({Key::Left}, [&] { return driver.findButton("dunkButtonClicked").has_value(); }));
    ASSERT_TRUE(holdUntil({Key::C}, [&] { return isShowing("GREAT DUNK"); }));
    expectModesOpenForGood();
}

using ChallengeJourney = TrainingTest;

TEST_F(ChallengeJourney, AllTenAreWonInOrderAndThenLockedForAnHour) {
    ASSERT_TRUE(reachMainMenu());
    ASSERT_TRUE(press("OnClick_OpenChallenges"));
    for (int number = 0; number < kChallenges; ++number) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(shows("Challenge " + std::to_string(number + 1) + " of 10"));
        EXPECT_EQ(layoutFaults(*coach().ObjectivePanel), "");
        ASSERT_TRUE(playsUntil([] { return coach().challengeHasCompleted; }));
        EXPECT_TRUE(shows("CHALLENGE COMPLETED!"));
        EXPECT_EQ(completedChallenges(), number + 1);
    }
    ASSERT_TRUE(press("OnClick_ChallengesCompletion"));
    // The hour has just begun to run down, so the clock must read 59 minutes and fifty-odd
    // seconds; the last digit is left open.
    EXPECT_TRUE(shows("59 : 5"));

    driver.restart();
    ASSERT_TRUE(reachMainMenu());
    // 3500 of the 3600 seconds leave the challenges locked, and the press below must stay on the
    // main menu. The later 3600 carry the total to 7100, past the hour.
    WallClock::advance(3500);
    EXPECT_TRUE(shows("Opens again in"));
    ASSERT_TRUE(press("OnClick_OpenChallenges"));
    EXPECT_TRUE(driver.isOpen("Menu_Main"));

    WallClock::advance(3600);
    ASSERT_TRUE(press("OnClick_OpenChallenges"));
    EXPECT_TRUE(shows("Challenge 1 of 10"));
    EXPECT_EQ(completedChallenges(), 0);
}

class EachChallengeJourney : public TrainingTest, public testing::WithParamInterface<int> {};

TEST_P(EachChallengeJourney, ItCanBeFailedAndThenWon) {
    const int number = GetParam();
    const auto isOver = [] { return coach().challengeHelperCalled; };
    ASSERT_TRUE(startChallenge(number));

    // Over the lane's edge, or else out of the court.
    ASSERT_TRUE(runsTo({-20, 0, -5}, isOver));
    // The stick is refused while the failure is being shown, and play resumes when isOver turns
    // false.
    EXPECT_FALSE(driver.stick({1, 0}));
    ASSERT_TRUE(eventually([&] { return !isOver(); }));

    // An opponent who is left alone scores.
    if (number != 0 && number != 3 && number != 7) {
        const int before = match().goalCount_visiting; // a quick one may have scored while the user ran off
        ASSERT_TRUE(runsTo(match().players[0]->node().position() + vec3(-2.3F, 0, 0)));
        ASSERT_TRUE(eventually([&] { return match().goalCount_visiting > before; }, 120));
        EXPECT_TRUE(isOver());
        // Challenges 8 and 9 end here as well, but without this heading.
        EXPECT_EQ(isShowing("CHALLENGE FAILED!"), number < 8);
    }
    // A failure returns to the first objective and takes away no challenge already won.
    EXPECT_EQ(coach().currentObjective, 0);
    EXPECT_EQ(completedChallenges(), number);

    ASSERT_TRUE(playsUntil([] { return coach().challengeHasCompleted; }));
    EXPECT_EQ(completedChallenges(), number + 1);
}

INSTANTIATE_TEST_SUITE_P(Ladder, EachChallengeJourney, testing::Range(0, kChallenges));

// Whatever a beginner has done with the stick, the buttons and the keys, following the coach still finishes.
class TrainingMonkey : public TrainingTest, public testing::WithParamInterface<int> {
protected:
    void flail(int moves) {
        constexpr std::array kButtons{"Pass", "Shoot", "Dunk"};
        constexpr std::array kKeys{Key::Z, Key::X, Key::C, Key::Space};
        // Seeding with the parameter makes a failing case repeat the same draws.
        RandomSequence whims(GetParam());
        for (int move = 0; move < moves && !coach().challengeHasCompleted; ++move) {
            if (!ball().isHeldByUser() && whims.integer(0, 2) == 0) {
                trainee.playUntil([] { return ball().isHeldByUser() || coach().challengeHelperCalled; }, 3);
            }
            driver.stick({whims.real(-1, 1), whims.real(-1, 1)});
            // The upper bound of integer is exclusive, as the index into kButtons needs, so
            // integer(0, 3) == 0 comes up one time in three.
            if (whims.integer(0, 3) == 0) driver.tap(kButtons.at(whims.integer(0, kButtons.size())));
            if (whims.integer(0, 3) == 0)
                driver.key(kKeys.at(whims.integer(0, kKeys.size())), whims.integer(0, 2) == 0);
            driver.step(whims.integer(1, 50));
        }
        // A key pressed in the loop may have had no release drawn for it, and would stay down
        // while the coach is followed.
        for (const Key key : kKeys) driver.key(key, false);
    }
};

TEST_P(TrainingMonkey, NobodyGetsStuck) {
    jumpToMainMenu();
    ASSERT_TRUE(press("OpenTraningMatch"));
    ASSERT_TRUE(reachesScene(scenes::kArena));
    // Seed 23 makes up to 10 + 3 * 10 = 40 moves here and plays challenge 3 below; the thirty
    // seeds take each challenge three times.
    flail(10 + GetParam() % 10 * 10);
    ASSERT_TRUE(playsUntil([] { return sceneName() == scenes::kMenus; }));

    ASSERT_TRUE(startChallenge(GetParam() % kChallenges));
    flail(60);
    EXPECT_TRUE(playsUntil([] { return coach().challengeHasCompleted; }));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrainingMonkey, testing::Range(0, 30));

} // namespace
} // namespace drovana
