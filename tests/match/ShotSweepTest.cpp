// Shots and dunks through the real buttons, clips and physics. A match's first shot has no random error.

#include <fmt/core.h>

#include "content/arena/Court.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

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
                    const vec3 spot = withY(court::ringCentre(end), 0) -
                                      rotationAbout(kUp, angle) * kForward * end * distance;
                    if (std::abs(spot.x) > court::kHalfWidth - 0.5F) continue;
                    restartMatch();
                    if (end < 0) match->exchangeCourts();
                    ++tries;
                    if (scoresFrom(spot)) {
                        ++baskets;
                    } else {
                        misses += fmt::format(" {} away at {} degrees;", distance, angle);
                    }
                }
            }
            EXPECT_GE(baskets, 0.95 * tries)
                << "of " << tries << " at end " << end << ", missed from" << misses;
        }
    }

    bool userScores(vec3 spot, const char* button) {
        bringOn(user(), spot).face(user().dunkTransformation->position());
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
        return userScores(spot, "dunkButtonClicked") && ball->isdunkShoot;
    });
}

TEST_F(ShotSoak, TheComputersShotsScore) {
    expectNearlyAllToScore({2, 3, 6}, [&](vec3 spot) {
        match->exchangeCourts();
        bringOn(computer(), spot).face(computer().dunkTransformation->position());
        return giveBallTo(computer()) && goesIn();
    });
}

} // namespace
} // namespace drovana
