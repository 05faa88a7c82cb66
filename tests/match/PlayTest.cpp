/*
 * Plays short scenes of a match: moving, passing, stealing, blocking, stamina and the camera. Most
 * tests start the match, put players on chosen spots, hand someone the ball and then act through
 * stick and buttons as a user would. They step the match for a fixed number of ticks, or until a
 * condition holds within some seconds. The court's length runs along z, and pushing the stick to
 * the left moves a player towards +z.
 */
#include "core/DataHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "match/hud/HudManager.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

using Play = MatchTest;

// Sixty ticks are one second, so at 5 times 1.1 the carrier goes from z = -2 to about 3.5.
TEST_F(Play, TheStickMovesTheCarrierAcrossTheScreenAtHisTeamsQuickness) {
    startMatch();
    ASSERT_TRUE(giveBallTo(bringOn(user(), {0, 0, -2})));
    driver.stick({-1, 0});
    driver.step(60);
    EXPECT_NEAR(user().node().position().z, -2 + 5 * 1.1F, 0.2F);
    EXPECT_TRUE(user().holdsBall());
}

// Here the picture fills just part of the window. Buttons must lie wholly inside that stage, and a
// tap where one is shown must still reach it.
TEST_F(Play, InATallWindowTheButtonsAndTheStickAnswerWhereTheyShow) {
    driver.resize({720, 1280});
    startMatch();
    ASSERT_TRUE(giveBallTo(bringOn(user(), {0, 0, 5})));
    driver.step(3);
    const Rect stage = Input::stage();
    for (const SurveyedButton& button : driver.buttons())
        EXPECT_EQ(button.rect.intersection(stage), button.rect) << button.name;

    driver.stick({-1, 0});
    driver.step(30);
    driver.stick({0, 0});
    EXPECT_GT(user().node().position().z, 6);
    ASSERT_TRUE(driver.tap("shootButtonClicked"));
    EXPECT_TRUE(driver.stepUntil([&] { return !user().holdsBall(); }, 3));
}

TEST_F(Play, TheButtonsFollowPossessionAndDistance) {
    const auto offered = [&] {
        // Gives the buttons a few ticks to follow the change. The names come in a fixed order, so
        // the result can be compared as one string.
        driver.step(3);
        std::string names;
        for (const char* name : {"pass", "shoot", "dunk", "block"}) {
            if (driver.findButton(std::string(name) + "ButtonClicked")) names += std::string(name) + ' ';
        }
        return names;
    };
    startMatch();
    EXPECT_EQ(offered(), "");
    ASSERT_TRUE(giveBallTo(bringOn(user(), {0, 0, -3})));
    // The order of the walk matters. At z = 3 there is no dunk button on the way in, but after z =
    // 9 it stays at the same spot, so it does not flicker at the border.
    const std::pair<float, const char*> walk[]{
        {-3, "pass "}, {3, "pass shoot "}, {9, "pass shoot dunk "}, {3, "pass shoot dunk "}};
    driver.stick({-0.5F, 0});
    for (const auto& [z, buttons] : walk) {
        user().node().setPosition({0, 0, z});
        EXPECT_EQ(offered(), buttons) << z;
    }
    ASSERT_TRUE(giveBallTo(bringOn(computer(), {5, 0, 0})));
    EXPECT_EQ(offered(), "block ");
}

// The passer at z = -6 looks along +z. The first teammate is nearer but about 53 degrees off that
// line, the second is about 5 degrees off, and the third stands behind him. Angle has to win over
// distance.
TEST_F(Play, APassGoesToTheTeammateMostNearlyAheadWhoTakesOverControl) {
    startMatch();
    ASSERT_TRUE(giveBallTo(bringOn(user(0), {0, 0, -6})));
    bringOn(user(1), {-4, 0, -3});
    bringOn(user(2), {1, 0, 6});
    bringOn(user(3), {0, 0, -9});
    user(0).face({0, 0, 10});
    ASSERT_TRUE(press("passButtonClicked"));
    EXPECT_TRUE(eventually([&] { return user(2).holdsBall() && ball->inputPlayer == user(2); }, 2));
}

TEST_F(Play, APassWithNoTeammateGoesStraightAhead) {
    startMatch();
    ASSERT_TRUE(giveBallTo(bringOn(user(), {0, 0, 0})));
    // With the other teammate and the opponents gone, nobody is left to receive or catch the ball.
    // The last second of steps checks that play goes on without a receiver.
    match->playerParent->child(1).destroy();
    match->opponentParent->destroy();
    ASSERT_TRUE(press("passButtonClicked"));
    ASSERT_TRUE(eventually([&] { return !ball->owner; }, 1));
    EXPECT_LT(glm::distance(ball->rb->velocity(), user().node().forward() * 10.0F), 0.01F);
    driver.step(60);
}

// The two run into each other. The ball must change hands, and for the next 0.45 seconds the
// robbed player may not take it straight back.
TEST_F(Play, AHeadOnStealChangesPossessionOnce) {
    startMatch();
    ASSERT_TRUE(giveBallTo(bringOn(user(), {0, 0, 0})));
    driver.step(30);
    bringOn(computer(), {0, 0, 3}).face(vec3(0));
    driver.stick({-1, 0});
    ASSERT_TRUE(eventually([&] { return computer().holdsBall(); }, 2));
    EXPECT_FALSE(driver.stepUntil([&] { return !computer().holdsBall(); }, 0.45F));
}

// The ball lies still just half a unit from a moving chaser, who could keep running round it
// without ever touching it.
TEST_F(Play, AChaserWhoCirclesABallAtHisFeetPicksItUp) {
    startMatch();
    throwBall({0, 0.15F, 0}, vec3(0));
    match->lastTouched = user();
    bringOn(computer(), {0.5F, 0, 0}).Speed = 1.1F;
    EXPECT_TRUE(eventually([&] { return computer().holdsBall(); }, 2));
}

TEST_F(Play, ABlockTakesTheComputersShotOutOfTheAir) {
    startMatch();
    // The round without a block is the control: the same shot then scores 2, so the 0 in the other
    // round is due to the block.
    for (const bool blocks : {false, true}) {
        restartMatch();
        ASSERT_TRUE(giveBallTo(bringOn(computer(), {0, 0, -7})));
        ASSERT_TRUE(eventually([&] { return computer().state == State::SHOOTING; }, 3));
        bringOn(user(), computer().node().toWorld({0, 0, 1.3F}));
        driver.step(6);
        if (blocks) {
            ASSERT_TRUE(driver.tap("blockButtonClicked"));
        }
        driver.step(120);
        EXPECT_EQ(match->score_visiting, blocks ? 0 : 2);
    }
}

// The ball is taken while the shot is already under way. The rest of that shot must not pull it
// from its new holder, so it may not get more than 2 units away from him for a second.
TEST_F(Play, ARobbedShooterLeavesTheBallWithItsNewHolder) {
    startMatch();
    ASSERT_TRUE(giveBallTo(bringOn(computer(), {0, 0, -7})));
    ASSERT_TRUE(eventually([&] { return computer().state == State::SHOOTING; }, 3));
    ASSERT_TRUE(giveBallTo(bringOn(user(), {5, 0, 0})));
    const auto hasStrayed = [&] {
        return glm::distance(ball->node().position(), user().node().position()) > 2;
    };
    EXPECT_FALSE(driver.stepUntil(hasStrayed, 1));
}

// The holder is switched off and the owner cleared directly, without a throw or a steal. The ball
// must still come loose and drop.
TEST_F(Play, ABallThatIsTakenFromItsHolderByCodeFalls) {
    startMatch();
    ASSERT_TRUE(giveBallTo(bringOn(computer(), {0, 0, 0})));
    driver.step(5);
    computer().node().setActive(false);
    ball->owner = nullptr;
    EXPECT_TRUE(eventually([&] { return ball->node().position().y < 0.3F; }, 1));
}

TEST_F(Play, CarryingDrainsStaminaFromTheThirdRoundEverPlayed) {
    // Set before the match starts, so that the match begins with this count.
    DataHandler::Setvalue(2);
    startMatch();
    ASSERT_TRUE(giveBallTo(bringOn(user(), {0, 0, 0})));
    // The first check, after 60 ticks, still finds full speed. By tick 130 the player has slowed
    // from 1.1 to 0.8 and the bar is gone.
    HudManager::instance->sprintCounter = 2;
    driver.step(60);
    EXPECT_NEAR(DataHandler::FillBar, 0.01F, 0.001F);
    EXPECT_EQ(user().Speed, 1.1F);
    driver.step(70);
    EXPECT_EQ(user().Speed, 0.8F);
    EXPECT_FALSE(HudManager::instance->playersprintBar->isActive());
}

TEST_F(Play, TheCameraSettlesInEitherViewAndStaysOnTheCourtAfterALongPass) {
    startMatch();
    const Node& camera = match->node();
    ASSERT_TRUE(giveBallTo(bringOn(user(), {3, 0, -2})));
    // Each press changes the view, first to height 7 and then to 12. In both the camera settles at
    // the carrier's z of -2.
    for (const float height : {7.0F, 12.0F}) {
        ASSERT_TRUE(press("changeCameraAngle"));
        driver.step(240);
        EXPECT_LT(glm::distance(camera.position(), vec3(-15, height, -2)), 0.01F);
    }
    user().node().setPosition({3, 0, -13});
    driver.step(240);
    // The player is at z = -13 but the camera stops near -4, so it follows him just up to a limit.
    EXPECT_NEAR(camera.position().z, -4, 0.5F);
    throwBall({3, 1.5F, -12}, {-5, 7, 35});
    // The fast ball must not drag the view upwards: for 1.2 seconds the camera has to keep looking
    // down at the court.
    EXPECT_FALSE(driver.stepUntil([&] { return camera.forward().y > -0.35F; }, 1.2F));
}

} // namespace
} // namespace drovana
