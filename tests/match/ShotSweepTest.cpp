// Shots and dunks through the real buttons, clips and physics. A match's first shot has no random error.

#include <fmt/core.h>

#include "content/arena/Court.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

// Sweeps many spots per basket and asks for a high share of hits rather than for every one. The
// sweep places the ends and counts, and the function given to it sets up one attempt and tells
// whether it scored.
class ShotSoak : public MatchTest {
protected:
    // From every spot of a fan in front of each basket that lies within the lines.
    void expectNearlyAllToScore(const std::vector<float>& distances,
                                const std::function<bool(vec3)>& scoresFrom) {
        startMatch();
        for (const float end : {1.0F, -1.0F}) {
            int tries = 0;
            int baskets = 0;
            std::string misses;
            for (const float distance : distances) {
                for (const float angle : {-80.0F, -50.0F, -25.0F, 0.0F, 15.0F, 40.0F, 65.0F, 80.0F}) {
                    // The fan opens from the point on the floor under the ring towards the middle
                    // of the court. Multiplying by end turns it round for the other basket, so
                    // angle 0 is straight in front at both ends.
                    const vec3 spot = withY(court::ringCentre(end), 0) -
                                      rotationAbout(kUp, angle) * kForward * end * distance;
                    // Wide angles at long range leave the court: 14 away at 80 degrees is 13.8 to
                    // the side. Such spots are passed over before the try is counted, so they do
                    // not weigh on the share.
                    if (std::abs(spot.x) > court::kHalfWidth - 0.5F) continue;
                    restartMatch();
                    // The exchange has to follow the restart for each spot, so that the user
                    // attacks the basket from which the spot was measured.
                    if (end < 0) match->exchangeCourts();
                    ++tries;
                    if (scoresFrom(spot)) {
                        ++baskets;
                    } else {
                        misses += fmt::format(" {} away at {} degrees;", distance, angle);
                    }
                }
            }
            // With 24 spots the limit is 22.8, so 23 must score and one may miss.
            EXPECT_GE(baskets, 0.95 * tries)
                << "of " << tries << " at end " << end << ", missed from" << misses;
        }
    }

    bool userScores(vec3 spot, const char* button) {
        // He is turned towards the basket his team attacks at this moment, so any exchange of
        // courts must come before this call.
        bringOn(user(), spot).face(user().dunkTransformation->position());
        // The steps run from left to right and stop at the first failure: a refused ball or a
        // missing button counts as a miss without waiting the three seconds.
        return giveBallTo(user()) && driver.tap(button) && goesIn();
    }

    bool goesIn() {
        return driver.stepUntil([&] { return match->state == GameState::CELEBRATION; }, 3);
    }
};

TEST_F(ShotSoak, TheUsersShotsScoreFromEverywhere) {
    expectNearlyAllToScore({1, 2, 3, 4, 4.7F, 5.5F, 6.5F, 7.3F, 8, 9, 10, 11, 12, 13, 14},
                           [&](vec3 spot) { return userScores(spot, "shootButtonClicked"); });
}

TEST_F(ShotSoak, TheUsersDunksScoreFromUnderTheRingAndFromARunUp) {
    expectNearlyAllToScore({0.6F, 1.5F, 2.6F, 4, 6.5F}, [&](vec3 spot) {
        // The dunk flag is checked after the basket, so a ball that went in as an ordinary shot
        // counts as a miss. The restart before each spot also renews the three dunks.
        return userScores(spot, "dunkButtonClicked") && ball->isdunkShoot;
    });
}

TEST_F(ShotSoak, TheComputersShotsScore) {
    expectNearlyAllToScore({2, 3, 6}, [&](vec3 spot) {
        // The sweep has set the ends for the user, so one more exchange gives the computer the
        // basket at this end. No button is pressed: the computer shoots by itself.
        match->exchangeCourts();
        bringOn(computer(), spot).face(computer().dunkTransformation->position());
        return giveBallTo(computer()) && goesIn();
    });
}

// Just inside the painted three-point line a basket is worth two, and just beyond it three, for either team.
TEST_F(ShotSoak, TheThreePointLineSplitsTwosFromThrees) {
    constexpr float kMargin = 0.02F;
    // Half the painted width and a margin of 0.02 are taken off the radius here and added below,
    // so both spots lie clear of the paint, a line's width and 0.04 apart.
    const float inside = court::threePointRadius() - court::kLineWidth / 2 - kMargin;
    const float outside = court::threePointRadius() + court::kLineWidth / 2 + kMargin;
    const struct {
        bool byUser;
        float distance;
        float angle;
        int points;
    } cases[]{{true, inside, 0, 2},   {true, outside, 0, 3},  {true, inside, -65, 2},
              {true, outside, 40, 3}, {false, inside, 25, 2}, {false, outside, -25, 3}};

    startMatch();
    for (const auto& shot : cases) {
        SCOPED_TRACE(testing::Message() << shot.byUser << " from " << shot.distance << " at " << shot.angle);
        restartMatch();
        const vec3 spot =
            withY(court::ringCentre(1), 0) - rotationAbout(kUp, shot.angle) * kForward * shot.distance;
        if (shot.byUser) {
            ASSERT_TRUE(userScores(spot, "shootButtonClicked"));
        } else {
            // The spots are measured from the basket at end 1, which the user attacks after a
            // restart, so the ends change before the computer shoots at it.
            match->exchangeCourts();
            Player& shooter = bringOn(computer(), spot);
            shooter.face(shooter.dunkTransformation->position());
            ASSERT_TRUE(giveBallTo(shooter));
            shooter.node().setPosition(spot); // he shoots from here, where he would otherwise walk in
            shooter.state = State::SHOOTING;
            shooter.playShootBallAnimation();
            ASSERT_TRUE(goesIn());
        }
        // goesIn returns as soon as the celebration begins, and the score is read a second later.
        driver.step(60);
        EXPECT_EQ(shot.byUser ? match->score_local : match->score_visiting, shot.points);
    }
}

} // namespace
} // namespace drovana
