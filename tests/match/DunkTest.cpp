#include "match/hud/HudManager.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

using Animation = Player::AnimationState;

class Dunk : public MatchTest {
protected:
    // With the ball, this far in front of the basket that he attacks and facing it.
    void giveBallFacingBasket(Player& player, float distance) {
        const vec3 ring = player.dunkTransformation->position();
        const vec3 spot = withY(ring, 0) - directionOf(withY(ring, 0)) * distance;
        bringOn(player, spot).face(ring);
        ASSERT_TRUE(giveBallTo(player));
    }

    testing::AssertionResult scores() {
        return eventually([&] { return match->state == GameState::CELEBRATION; }, 3);
    }
};

TEST_F(Dunk, AThreeStaysAThreeWhenTheDunkKeyIsPressedDuringTheWindUp) {
    startMatch();
    giveBallFacingBasket(user(), 10);
    ASSERT_TRUE(driver.tap("shootButtonClicked"));
    driver.step(8);
    ASSERT_TRUE(user().holdsBall());
    driver.key(Key::C, true);
    driver.step(3);
    driver.key(Key::C, false);

    ASSERT_TRUE(scores());
    driver.step(40);
    EXPECT_EQ(match->score_local, 3);
    EXPECT_FALSE(HudManager::instance->caption.empty());
    EXPECT_EQ(match->totalPlayerDunks, 3);
}

TEST_F(Dunk, TheDunkKeyDunksOnlyWhileDunksAreLeft) {
    const struct {
        int dunksLeft;
        bool dunks;
    } cases[]{{1, true}, {0, false}};

    startMatch();
    for (const auto& attempt : cases) {
        SCOPED_TRACE(attempt.dunksLeft);
        restartMatch();
        match->totalPlayerDunks = attempt.dunksLeft;
        giveBallFacingBasket(user(), 4);
        driver.key(Key::C, true);
        driver.step(20);
        EXPECT_EQ(ball->isdunkShoot, attempt.dunks);
        driver.key(Key::C, false);

        ASSERT_TRUE(scores());
        EXPECT_EQ(ball->isdunkShoot, attempt.dunks);
        driver.step(40);
        EXPECT_EQ(match->totalPlayerDunks, 0);
        EXPECT_EQ(HudManager::instance->caption.empty(), attempt.dunks);
    }
}

TEST_F(Dunk, TheDunkerKeepsControlUntilHeIsBackOnHisFeet) {
    startMatch();
    giveBallFacingBasket(user(0), 4);
    bringOn(user(1), user(0).node().toWorld({1.5F, 0, 3}));
    ASSERT_TRUE(driver.tap("dunkButtonClicked"));
    ASSERT_TRUE(eventually([&] { return user(0).shows(Animation::DUNK); }, 1));

    // The basket stops play, and with it the choosing of whom the user controls.
    const auto isOver = [&] { return !user(0).shows(Animation::DUNK) || match->state != GameState::PLAYING; };
    ASSERT_TRUE(driver.stepUntil([&] { return isOver() || ball->inputPlayer != user(0); }, 3));
    EXPECT_EQ(ball->inputPlayer.get(), &user(0));
}

TEST_F(Dunk, TheHandCarriesTheBallOntoTheRing) {
    startMatch();
    for (const bool isUsers : {true, false}) {
        restartMatch(); // a new arena, with new players
        Player* const dunker = isUsers ? &user() : &computer();
        if (!isUsers) {
            dunker->isEnemyDunk = true;
            match->totalEnemyDunks = 1;
        }
        giveBallFacingBasket(*dunker, dunker->isOnUserTeam() ? 4 : 4.5F);
        if (dunker->isOnUserTeam()) {
            ASSERT_TRUE(driver.tap("dunkButtonClicked"));
        }
        ASSERT_TRUE(eventually([&] { return dunker->shows(Animation::DUNK); }, 2));
        ASSERT_TRUE(eventually([&] { return !ball->owner; }, 2));

        const vec3 ring = dunker->dunkTransformation->position();
        EXPECT_LT(glm::distance(ball->node().position(), ring), 0.25F);
        EXPECT_TRUE(driver.stepUntil([&] { return match->state == GameState::CELEBRATION; }, 0.1F));
    }
}

} // namespace
} // namespace drovana
