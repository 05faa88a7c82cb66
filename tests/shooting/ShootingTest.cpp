/*
 * Plays the shooting game by setting or awaiting the meter, tapping the shoot button and following
 * the ball until the shot is over. The meter's value alone decides the points, so the tests
 * compare three things that must agree: the score and lives, the slow-motion effects, and where
 * the ball is seen to fly. Values are handled in tenths, from 0 to 60.
 */
#include "content/arena/Court.h"
#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "engine/physics/Body.h"
#include "engine/time/Time.h"
#include "platform/Preferences.h"
#include "shooting/Aim.h"
#include "shooting/Ball_Shooting.h"
#include "shooting/Player_Shooting.h"
#include "support/LayoutFaults.h"
#include "support/ShootingGameTest.h"

namespace drovana {
namespace {

using Spot = Player_Shooting::PositionState;

class ShootingTest : public ShootingGameTest {
protected:
    void SetUp() override {
        // Both settings come before the scene is entered: they keep the inactivity menu and the
        // tutorial from interrupting the shots.
        Preferences::setInt("ADS_KEY", 0);
        BasketBallConstants::PlayedShootTitiorial();
        driver.enterScene(scenes::kShooting);
        driver.step();
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void shootAt(float value) {
        meter().setValue(value);
        ASSERT_TRUE(driver.tap("onShoot"));
        ASSERT_TRUE(eventually([] { return game().state == State::MOVING; }));
    }

    // Over the mouth of the net, or in it.
    static bool looksLikeABasket() {
        // Measured from the ring's centre: less than 0.22 sideways, and between 0.5 below and 0.2
        // above it.
        const vec3 offset = game().ball->node().position() - court::ringCentre(1);
        return offset.y < 0.2F && offset.y > -0.5F && glm::length(withY(offset, 0)) < 0.22F;
    }

    void expectPoints(Spot spot, float value, int points) {
        SCOPED_TRACE(testing::Message() << "spot " << static_cast<int>(spot) << ", meter " << value);
        while (game().player->positionState != spot) game().player->setLocation();
        // Refilled for each shot, so a miss always leaves 2 and a long run of misses does not end
        // the game.
        game().life = 3;
        const int before = game().Score;

        shootAt(value);
        // Only a shot worth 3 points runs at half speed with the slow camera.
        EXPECT_EQ(Time::scale(), points == 3 ? 0.5F : 1);
        EXPECT_EQ(game().slowCamera->isActive(), points == 3);
        bool droppedIn = false;
        ASSERT_TRUE(eventually([&] {
            // Collected on every check, because the ball has already left the net when the shot is
            // over.
            droppedIn |= looksLikeABasket();
            return isShotOver();
        }));

        EXPECT_EQ(game().Score - before, points);
        EXPECT_EQ(game().life, points > 0 ? 3 : 2);
        EXPECT_EQ(droppedIn, points > 0);
        EXPECT_EQ(Time::scale(), 1);
    }
};

using ShootingSoak = ShootingTest;

TEST_F(ShootingSoak, EveryMeterValueScoresFromEverySpotAsTheBallIsSeenToFly) {
    struct Stretch {
        int first, last; // tenths
        int points;
    };
    // The stretches cover 0 to 60 without a gap, 61 values, which makes 183 shots from the three
    // spots. Counting in whole tenths avoids the drift of adding 0.1 repeatedly.
    for (const Spot spot : {Spot::ONE, Spot::TWO, Spot::THREE}) {
        for (const Stretch stretch :
             {Stretch{0, 20, 0}, {21, 27, 2}, {28, 31, 3}, {32, 39, 2}, {40, 60, 0}}) {
            for (int tenths = stretch.first; tenths <= stretch.last; ++tenths)
                expectPoints(spot, aim::valueOf(tenths), stretch.points);
        }
    }
}

// What the meter stops at in its sweep counts the same whichever way it was going.
TEST_F(ShootingTest, TheWindowsEndsCountAlikeInBothDirectionsOfTheSweep) {
    struct Stop {
        int tenths;
        int points;
    };
    for (const bool rising : {true, false}) {
        // Values at the windows' edges: 20 is the last miss, 27 the last for two points, 28 the
        // first for three, 32 the first for two again and 40 the first miss.
        for (const Stop stop : {Stop{20, 0}, {27, 2}, {28, 3}, {32, 2}, {40, 0}}) {
            SCOPED_TRACE(testing::Message() << stop.tenths << (rising ? " rising" : " falling"));
            game().life = 3;
            const int before = game().Score;
            ASSERT_TRUE(eventually([&] {
                return aim::tenthsOf(meter().value()) == stop.tenths && game().hud->incraesing == rising;
            }));
            ASSERT_TRUE(driver.tap("onShoot"));
            // The ball must get the exact tenth, not the meter's raw value, or the edges could
            // fall differently in each direction.
            EXPECT_EQ(game().ball->angle, aim::valueOf(stop.tenths));
            ASSERT_TRUE(eventually([] { return game().state == State::MOVING; }));
            EXPECT_EQ(game().slowCamera->isActive(), stop.points == 3);
            ASSERT_TRUE(eventually(isShotOver));
            EXPECT_EQ(game().Score - before, stop.points);
        }
    }
}

TEST_F(ShootingTest, ABallThatComesToRestIsOneMiss) {
    shootAt(1);
    // Held still right above the ring, the ball still scores nothing, since a meter value of 1 is
    // a miss. The 600 ticks afterwards would reveal a second life being taken for the same shot.
    game().ball->node().setPosition(court::ringCentre(1) + 0.2F * kUp);
    game().ball->rb->setVelocity(vec3(0));
    game().ball->rb->setAngularVelocity(vec3(0));

    ASSERT_TRUE(eventually(isShotOver));
    driver.step(600);
    EXPECT_EQ(game().life, 2);
    EXPECT_EQ(game().Score, 0);
}

TEST_F(ShootingTest, TheMeterSweepsToAndFroAndStandsStillInAPause) {
    ASSERT_TRUE(eventually([] { return meter().value() > 5.85F; }, 2));
    ASSERT_TRUE(eventually([] { return meter().value() == 0; }, 2));
    // Starting from exactly 0, ten ticks bring the meter to 1, so it moves by a tenth each tick.
    driver.step(10);
    EXPECT_NEAR(meter().value(), 1, 0.001F);
    EXPECT_EQ(layoutFaults(game().hud->node()), "");

    ASSERT_TRUE(press("onPause"));
    const float paused = meter().value();
    driver.step(10);
    EXPECT_EQ(meter().value(), paused);
}

} // namespace
} // namespace drovana
