/*
 * Plays dunks in a running match, started by key, by button or by the computer, and checks who
 * scores, who is controlled and where ball, body and ring are. Tests place the players, give the
 * ball and then step the match until a state is reached or a time limit has passed. The drawn body
 * is measured from the bones of the skin and not from the player's node, since the clip carries
 * the body away from it.
 */
#include "content/people/Anatomy.h"
#include "content/people/PlayClips.h"
#include "drive/MatchReport.h"
#include "engine/animation/Rig.h"
#include "engine/render/Model.h"
#include "match/hud/HudManager.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

using Animation = Player::AnimationState;

// Where his body is drawn, wherever his clip has carried it: the floor under his hips, and how high above
// the floor the lower of his soles is.
struct Body {
    vec3 underHips{0};
    float soles = 0;
};

// Takes the joints at rest through the current bone matrices and then through the model's pose,
// which gives the places where they are drawn.
Body bodyOf(const Player& player) {
    const Model& model = *player.node().findNamed("Body")->get<Model>();
    std::vector<glm::mat4> bones;
    model.skin->boneMatrices(bones);
    const auto drawn = [&](int bone, vec3 point) {
        return model.node().pose().toOuter(vec3(bones[bone] * vec4(point, 1)));
    };
    const auto sole = [&](BodySide side) {
        const int foot = bone::of(side, bone::Foot);
        // The joint's place at rest with its height set to 0 is the point on the floor below it,
        // so moving it with the foot bone follows the sole and not the ankle.
        return drawn(foot, withY(jointOf(foot), 0)).y;
    };
    return {withY(drawn(bone::Hips, jointOf(bone::Hips)), 0),
            std::min(sole(BodySide::Left), sole(BodySide::Right))};
}

// The clip may still lead after it has run out, so its time is compared with its length too.
bool isDunking(const Rig& rig) {
    const Clip* clip = rig.leadingClip();
    return clip == PlayClips::all().dunk.get() && rig.clipTime() < clip->length;
}

class Dunk : public MatchTest {
protected:
    testing::AssertionResult scores() {
        return eventually([&] { return match->state == GameState::CELEBRATION; }, 3);
    }
};

// The key goes down after the shot has begun but while the ball is still in hand. The basket must
// count 3, and the stock of 3 dunks must stay whole, which shows that no dunk was made of it.
TEST_F(Dunk, AThreeStaysAThreeWhenTheDunkKeyIsPressedDuringTheWindUp) {
    startMatch();
    ASSERT_TRUE(giveBallFacingBasket(user(), 10));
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
        // The number of dunks is set after the restart and so belongs to the new match.
        restartMatch();
        match->totalPlayerDunks = attempt.dunksLeft;
        ASSERT_TRUE(giveBallFacingBasket(user(), 4));
        driver.key(Key::C, true);
        driver.step(20);
        EXPECT_EQ(ball->isdunkShoot, attempt.dunks);
        driver.key(Key::C, false);

        // Both attempts end in a basket. With no dunk left the key gives an ordinary shot and the
        // caption shows; with one left the dunk uses it up, 1 to 0, and the caption stays empty.
        ASSERT_TRUE(scores());
        EXPECT_EQ(ball->isdunkShoot, attempt.dunks);
        driver.step(40);
        EXPECT_EQ(match->totalPlayerDunks, 0);
        EXPECT_EQ(HudManager::instance->caption.empty(), attempt.dunks);
    }
}

TEST_F(Dunk, TheDunkerKeepsControlUntilHeIsBackOnHisFeet) {
    startMatch();
    ASSERT_TRUE(giveBallFacingBasket(user(0), 4));
    // Beside and ahead of the dunker, in his own space, stands a teammate to whom control could
    // wrongly pass.
    bringOn(user(1), user(0).node().toWorld({1.5F, 0, 3}));
    ASSERT_TRUE(driver.tap("dunkButtonClicked"));
    ASSERT_TRUE(eventually([&] { return user(0).shows(Animation::DUNK); }, 1));

    // The basket stops play, and with it the choosing of whom the user controls.
    const auto isOver = [&] { return !user(0).shows(Animation::DUNK) || match->state != GameState::PLAYING; };
    // Stops at whichever comes first, the end of the dunk or a change of control, so the check
    // below tells the two apart.
    ASSERT_TRUE(driver.stepUntil([&] { return isOver() || ball->inputPlayer != user(0); }, 3));
    EXPECT_EQ(ball->inputPlayer.get(), &user(0));
}

// Through the run-up, the leap to the rim and the landing, with a teammate close by to whom it could stray:
// the ring lies under him while his feet are near the floor, and is gone while he flies.
TEST_F(Dunk, TheRingIsUnderTheDunkerOrGoneWhileHeFlies) {
    startMatch();
    Player& dunker = user(0);
    ASSERT_TRUE(giveBallFacingBasket(dunker, 6));
    bringOn(user(1), dunker.node().toWorld({1.5F, 0, 3}));
    ASSERT_TRUE(driver.tap("dunkButtonClicked"));
    const Rig& rig = *dunker.node().get<Rig>();
    ASSERT_TRUE(eventually([&] { return isDunking(rig); }, 1));

    float worstGap = 0;
    float highestShown = 0;
    // Starts far above any height expected here, so the first hidden tick replaces it.
    float lowestHidden = 10;
    int hiddenTicks = 0;
    int ticks = 0;
    // Ring and body are both read before the step, so they belong to the same tick. The limit of
    // 120 ends the loop if the clip never does.
    for (; isDunking(rig) && ticks < 120; ++ticks) {
        const Json ring = reportMatch()["ring"];
        const Body body = bodyOf(dunker);
        if (ring.is_null()) {
            ++hiddenTicks;
            lowestHidden = std::min(lowestHidden, body.soles);
        } else {
            const vec3 drawn{ring[0].get<float>(), ring[1].get<float>(), ring[2].get<float>()};
            worstGap = std::max(worstGap, glm::distance(drawn, body.underHips));
            highestShown = std::max(highestShown, body.soles);
        }
        driver.step();
    }
    EXPECT_GT(ticks, 60);
    EXPECT_GT(hiddenTicks, 20); // he flies to the rim
    EXPECT_LT(worstGap, 0.3F);
    // The two limits overlap: the ring has to vanish and come back while the lower sole is
    // somewhere between 0.4 and 0.6 above the floor.
    EXPECT_LT(highestShown, 0.6F);
    EXPECT_GT(lowestHidden, 0.4F);
    EXPECT_FALSE(reportMatch()["ring"].is_null()); // back on his feet
}

TEST_F(Dunk, TheHandCarriesTheBallOntoTheRing) {
    startMatch();
    for (const bool isUsers : {true, false}) {
        restartMatch(); // a new arena, with new players
        // Looked up after the restart, because a pointer to a player of the old arena would no
        // longer be good.
        Player* const dunker = isUsers ? &user() : &computer();
        if (!isUsers) {
            // Nobody presses a button for the computer. With these two values and the ball near
            // the basket it has to start the dunk by itself.
            dunker->isEnemyDunk = true;
            match->totalEnemyDunks = 1;
        }
        ASSERT_TRUE(giveBallFacingBasket(*dunker, dunker->isOnUserTeam() ? 4 : 4.5F));
        if (dunker->isOnUserTeam()) {
            ASSERT_TRUE(driver.tap("dunkButtonClicked"));
        }
        ASSERT_TRUE(eventually([&] { return dunker->shows(Animation::DUNK); }, 2));
        ASSERT_TRUE(eventually([&] { return !ball->owner; }, 2));

        // At the moment of release the ball must be within 0.25 of the target, and the basket must
        // count within a tenth of a second.
        const vec3 ring = dunker->dunkTransformation->position();
        EXPECT_LT(glm::distance(ball->node().position(), ring), 0.25F);
        EXPECT_TRUE(driver.stepUntil([&] { return match->state == GameState::CELEBRATION; }, 0.1F));
    }
}

} // namespace
} // namespace drovana
