/*
 * Plays the training challenges in the arena and checks the ladder around them: when it opens,
 * where a stored index starts it and how a result is booked. Arena tests start a challenge by its
 * zero-based index, play until a state is reached, and then place players or run to a spot to
 * force the case they need. Stored preferences and the static state of the training popups carry
 * over between scenes, and several tests check that nothing stale comes along. The last one covers
 * a separate controller that runs in a mode of its own.
 */
#include <climits>

#include <gmock/gmock.h>

#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "core/effects/FlagScript.h"
#include "engine/render/Model.h"
#include "engine/ui/Label.h"
#include "menus/home/EnterMode.h"
#include "modes/training/ChallengeController.h"
#include "modes/training/ChallengeTime.h"
#include "modes/training/ChallengesSelector.h"
#include "platform/WallClock.h"
#include "support/TrainingTest.h"

namespace drovana {
namespace {

using ChallengeTest = TrainingTest;

TEST_F(ChallengeTest, TheLadderIsOpenOnlyAfterTheStoredMomentOrWithoutAReadableOne) {
    // One reading of the clock serves all the cases, so that the hour before, the moment itself
    // and the hour after are measured from the same point.
    const Moment now = WallClock::now();
    // The result is 1 after the stored moment, 0 exactly at it and -1 before it, and just 1 counts
    // as open. Empty or unreadable text also gives 1, so a spoiled setting does not shut the
    // ladder for good.
    const std::pair<std::string, int> cases[]{{"", 1},
                                              {"next Tuesday", 1},
                                              {WallClock::toText(now.plusHours(-1)), 1},
                                              {WallClock::toText(now), 0},
                                              {WallClock::toText(now.plusHours(1)), -1}};
    for (const auto& [stored, comparison] : cases) {
        Preferences::setString("TimeToOpenChallenges", stored);
        EXPECT_EQ(ChallengeTime::GetCompareTime(), comparison) << stored;
    }
}

// A countdown with seconds of its own would stand still while the menu is away.
TEST_F(ChallengeTest, TheCountdownShowsTheTimeToTheStoredMomentAndLiftsThePadlockJustAfterIt) {
    Preferences::setInt("TotalCompletedChallenges", 10);
    ChallengeTime::SaveCompletionTime();
    // This value disagrees with the stored moment on purpose: the display has to follow the moment
    // and ignore it.
    Preferences::setFloat("TimeLeft", 102);
    jumpToMainMenu();
    ASSERT_TRUE(shows("59 : 5"));
    driver.step(3 * 60);
    EXPECT_TRUE(isShowing("Opens again in"));

    ASSERT_TRUE(press("OpenQuickGame"));
    // The clock moves while another screen is open. 3540 seconds are 59 minutes, which takes the
    // display from 59 minutes and fifty-odd seconds to 0 minutes and fifty-odd. Checking just the
    // tens of the seconds leaves room for the time that the presses take.
    WallClock::advance(3540);
    ASSERT_TRUE(press("backButtonClicked"));
    ASSERT_TRUE(shows("00 : 5"));
    ASSERT_TRUE(press("OnClick_OpenChallenges"));
    EXPECT_TRUE(driver.isOpen("Menu_Main"));

    // At every tick the padlock shows exactly while the ladder is shut.
    EXPECT_TRUE(eventually(
        [&] {
            // The clock and the padlock are compared in the same tick, so a padlock that lifts one
            // tick early or late fails. The limit of 60 covers the fifty-odd seconds that are
            // left.
            const bool isOpen = ChallengeTime::GetCompareTime() == 1;
            EXPECT_EQ(isShowing("Opens again in"), !isOpen);
            return isOpen;
        },
        60));
    ASSERT_TRUE(press("OnClick_OpenChallenges"));
    EXPECT_TRUE(shows("Challenge 1 of 10"));
}

TEST_F(ChallengeTest, AfterAChallengeOfPassAndDunkTheTutorialStillAsksForAShot) {
    // Leaves PASSANDDUNK in the static challengeType, which survives the way back to the main
    // menu. The tutorial started next must not take its step from it.
    ASSERT_TRUE(startChallenge(4));
    ASSERT_EQ(TrainingPopUps::challengeType, ChallengeScript::ChallegeType::PASSANDDUNK);
    jumpToMainMenu();
    ASSERT_TRUE(press("OpenTraningMatch"));
    ASSERT_TRUE(reachesScene(scenes::kArena));
    // Waiting for either step lets a wrong turn to DUNK end the wait at once and show up in the
    // comparison below, instead of running out the time.
    ASSERT_TRUE(playsUntil(
        [] { return TrainingPopUps::state == Step::SHOOT || TrainingPopUps::state == Step::DUNK; }));
    EXPECT_EQ(TrainingPopUps::state, Step::SHOOT);
    EXPECT_TRUE(shows("MOVE TOWARDS THE LEFT POLE"));
}

TEST_F(ChallengeTest, AStoredIndexOutsideTheLadderStartsItAtTheFoot) {
    // The cases are the nearest values outside the ladder and the extremes of int. A stored 10 is
    // not among them, as the countdown test uses it for a finished ladder.
    for (const int stored : {-1, INT_MIN, 11, INT_MAX}) {
        ASSERT_TRUE(startChallenge(stored));
        EXPECT_EQ(coach().challenge.challengeNo, 0) << stored;
    }
}

TEST_F(ChallengeTest, AnAttemptHasOneResult) {
    ASSERT_TRUE(startChallenge(2));
    ASSERT_TRUE(playsUntil([] { return coach().countdown->isActive(); }));
    // Running out of bounds ends the attempt while its countdown is still up. After the reset the
    // objective must be 0, which a check left over from the old attempt would have moved on.
    ASSERT_TRUE(runsTo({-20, 0, 0}, [&] { return isShowing("PLAYER OUT OF BOUND"); }));
    ASSERT_TRUE(eventually([] { return !coach().challengeHelperCalled; }));
    EXPECT_EQ(coach().currentObjective, 0) << "the steal check outlived its attempt";

    ASSERT_TRUE(playsUntil([] { return coach().challengeHasCompleted; }));
    // A late shot and a second completion arrive after the challenge is done. Index 2 is the third
    // challenge, so the count is 3 and has to stay there.
    coach().shootPerformed();
    coach().ChallengeCompleted(true);
    EXPECT_EQ(completedChallenges(), 3);
}

TEST_F(ChallengeTest, AnInterceptedPassIsNoGreatPass) {
    ASSERT_TRUE(startChallenge(4));
    // Having no owner during the PASS step means that the ball is in flight, which is the moment
    // in which it can be intercepted.
    ASSERT_TRUE(playsUntil([] { return TrainingPopUps::state == Step::PASS && !ball().owner; }));
    // Puts an opponent on the floor right below the ball and moves a player of the own team away,
    // so that the computer's side gets it first.
    match().opponents[3]->node().setPosition(withY(ball().node().position(), 0));
    match().players[1]->node().setPosition({8, 0, 14});
    ASSERT_TRUE(eventually([] { return ball().isHeldByComputer(); }, 1));
    EXPECT_TRUE(shows("Collect the ball and pass again"));
}

TEST_F(ChallengeTest, TheShootButtonShowsOnlyOnTheMarkedSpot) {
    ASSERT_TRUE(startChallenge(7));
    ASSERT_TRUE(playsUntil([] { return ball().isHeldByUser(); }));
    EXPECT_FALSE(driver.findButton("shootButtonClicked"));
    ASSERT_TRUE(runsTo(coach().court.area->child(0).position()));
    EXPECT_TRUE(driver.findButton("shootButtonClicked"));
    // The second spot belongs to the same area but is not the one marked for this challenge, so
    // reaching it must take the button away again.
    ASSERT_TRUE(runsTo(coach().court.area->child(1).position()));
    EXPECT_FALSE(driver.findButton("shootButtonClicked"));
}

// Practice has no visitors, whose flags would show the fallback of an unknown team.
TEST_F(ChallengeTest, TheStandsShowOnlyTheUsersFlags) {
    const auto flagsInStands = [] {
        std::vector<TexturePtr> textures;
        for (const auto& component : findComponent<FlagScript>()->node().components()) {
            // The cast gives null for components that are not models, which leaves just the cloths
            // that carry a flag texture.
            if (const auto* cloth = dynamic_cast<const Model*>(component.get()))
                textures.push_back(cloth->material->texture);
        }
        return textures;
    };
    ASSERT_TRUE(startChallenge(0));
    // The own flag must not be the first in allflags, or the two expectations below could not both
    // hold.
    const TexturePtr own = DataHandler::instance->myflag(DataHandler::instance->mySelectedTeam).texture;
    EXPECT_THAT(flagsInStands(), testing::Contains(own));
    EXPECT_THAT(flagsInStands(),
                testing::Not(testing::Contains(DataHandler::instance->allflags.front().texture)));

    enterMode(DataHandler::Mode::CHALLENGES, GameModeManager::GameMode::CHALLENGES);
    driver.enterScene(scenes::kArena);
    driver.step();
    EXPECT_THAT(flagsInStands(),
                testing::Not(testing::Contains(DataHandler::instance->allflags.front().texture)));
}

TEST_F(ChallengeTest, TheListStartsTheChosenChallenge) {
    ASSERT_TRUE(driver.open("Menu_Challenges"));
    // Buttons are named by index from 0, while the text counts from 1: button 5 starts challenge
    // 6.
    ASSERT_TRUE(press("5"));
    EXPECT_TRUE(shows("Challenge 6 of 10"));
    EXPECT_TRUE(isShowing("STEAL & SHOOT"));
}

TEST_F(ChallengeTest, TheOlderControllerRunsOnlyInItsOwnMode) {
    ASSERT_TRUE(startChallenge(0));
    EXPECT_FALSE(findComponent<ChallengeController>());

    enterMode(DataHandler::Mode::CHALLENGES, GameModeManager::GameMode::CHALLENGES);
    driver.enterScene(scenes::kArena);
    for (int objective = 0; objective < 2; ++objective) {
        // The second round has to wait until the ball is free again. Otherwise it would still be
        // held from the first, and the run would count at once.
        ASSERT_TRUE(eventually([] { return !ball().owner; }));
        ASSERT_TRUE(runsTo(ball().node().position(), [] { return ball().isHeldByUser(); }));
    }
    EXPECT_TRUE(shows("Great Job"));
    EXPECT_EQ(completedChallenges(), 1);
    // The count of 1 is also the index of the next challenge, so the selector has to arrive at 1.
    EXPECT_TRUE(eventually([] { return ChallengesSelector::current()->ChallengeNumber() == 1; }));
}

} // namespace
} // namespace drovana
