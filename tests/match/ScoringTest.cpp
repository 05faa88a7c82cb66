/*
 * Drops or throws the ball at a basket and checks the points, the caption, the score line and the
 * celebration that follow. Most baskets come from dropIntoBasketOf, so the distance and kind of a
 * shot are written to the ball beforehand where they matter. Results are read from match and from
 * the HudManager and CutManager instances.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "match/CutManager.h"
#include "match/hud/HudManager.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

using Scoring = MatchTest;

TEST_F(Scoring, ABasketIsWorthTwoOrThreeByTeamDistanceAndKind) {
    // The limit of 8 belongs to different sides: the user needs more than 8 for three points,
    // while the computer already gets three at exactly 8. A dunk counts two even from 9.
    const struct {
        bool byUser;
        float distance;
        bool isDunk;
        int points;
    } cases[]{{true, 8, false, 2},
              {true, 8.01F, false, 3},
              {false, 8, false, 3},
              {false, 7.99F, false, 2},
              {true, 9, true, 2}};

    startMatch();
    for (const auto& basket : cases) {
        SCOPED_TRACE(testing::Message() << basket.byUser << " from " << basket.distance);
        restartMatch();
        ball->distThrowed = basket.distance;
        ball->isdunkShoot = basket.isDunk;
        dropIntoBasketOf(basket.byUser ? user() : computer());
        driver.step(60);

        EXPECT_EQ(match->score_local, basket.byUser ? basket.points : 0);
        EXPECT_EQ(match->score_visiting, basket.byUser ? 0 : basket.points);
        // A restarted match allows three dunks, and only the dunk case spends one.
        EXPECT_EQ(match->totalPlayerDunks, basket.isDunk ? 2 : 3);
        EXPECT_EQ(HudManager::instance->caption.empty(), basket.isDunk);
    }
}

TEST_F(Scoring, ABallFromBelowScoresNothing) {
    startMatch();
    // The ball starts one unit under the basket point and moves straight up, so it meets the ring
    // from the wrong side.
    throwBall(user().dunkTransformation->position() - kUp, 7.0F * kUp);
    driver.step(90);
    EXPECT_EQ(match->score_local, 0);
    EXPECT_EQ(match->state, GameState::PLAYING);
}

TEST_F(Scoring, TheScoreLineShowsTheCaptionForAsLongAsThereIsOne) {
    startMatch();
    const HudManager& hud = *HudManager::instance;
    dropIntoBasketOf(user());
    ASSERT_TRUE(eventually([&] { return match->score_local == 2; }));
    // The caption is still up 110 ticks after the score changes and gone 20 ticks later, when the
    // plain score takes its place.
    driver.step(110);
    EXPECT_THAT(hud.score->text, testing::AnyOf("GREAT", "CLASSIC", "AWESOME", "TWO POINTS"));
    driver.step(20);
    EXPECT_EQ(hud.score->text, "2 - 0");
}

TEST_F(Scoring, FourCelebrationsComeInTurnAndTheCheerleadersWaitToBeSkipped) {
    using enum CutManager::CutState;
    startMatch();
    const CutManager& shows = *CutManager::instance;
    // The match is not restarted between baskets, because the order of the shows runs on from one
    // basket to the next.
    for (const auto expected : {CELEBRATION1, CELEBRATION2, CELEBRATION3, CELEBRATION4, CHEERLEADERS}) {
        ASSERT_TRUE(eventually([&] { return !shows.isShowing(); }));
        driver.step(5);
        dropIntoBasketOf(user());
        ASSERT_TRUE(eventually([&] { return shows.isShowing(); }));
        EXPECT_EQ(shows.state, expected);
        // The stick is refused while a show runs and accepted again once play is back at the
        // throw-in.
        EXPECT_FALSE(driver.stick(vec2(0)));
    }
    // Ten seconds pass without the cheerleaders leaving by themselves.
    driver.step(600);
    ASSERT_TRUE(press("skiper"));
    EXPECT_TRUE(reachesState(GameState::THROW_IN_CHASING, 1));
    EXPECT_TRUE(driver.stick(vec2(0)));
}

} // namespace
} // namespace drovana
