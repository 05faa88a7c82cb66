#include "content/arena/BodySpacing.h"
#include "drive/ScriptedPlayer.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

using BodySpacingTest = MatchTest;

constexpr float kLeeway = 0.05F;

float floorDistance(const Player& one, const Player& other) {
    return glm::length(withY(one.node().position() - other.node().position(), 0));
}

// The closest that the two came while the condition held, or for the given time.
float closestWhile(
    Driver& driver, const Player& one, const Player& other, float seconds,
    const std::function<bool()>& goesOn = [] { return true; }) {
    float closest = floorDistance(one, other);
    driver.stepUntil(
        [&] {
            closest = std::min(closest, floorDistance(one, other));
            return !goesOn();
        },
        seconds);
    return closest;
}

TEST_F(BodySpacingTest, ABlockerMeetsTheShooterWithoutMergingIntoHim) {
    startMatch();
    Player& blocker = bringOn(user(), {1.2F, 0, -10});
    Player& shooter = bringOn(computer(), {0, 0, -10});
    shooter.face(shooter.dunkTransformation->position());
    ASSERT_TRUE(eventually([&] { return ball->inputPlayer == blocker; }, 1));
    ASSERT_TRUE(giveBallTo(shooter)); // close enough to shoot at once
    driver.stick({0, -1});            // towards the camera, and so into the shooter
    driver.tap("blockButtonClicked");
    EXPECT_GE(closestWhile(driver, blocker, shooter, 1.5F), BodySpacing::kApart - kLeeway);
}

// The computer's carrier dribbles at his basket and the user's man runs at the ball from in front of him: he
// is held at arm's length for as long as the carrier dribbles.
TEST_F(BodySpacingTest, AManPressingTheComputersCarrierIsHeldAtArmsLength) {
    startMatch();
    Player& chaser = bringOn(user(), {0, 0, -6});
    Player& carrier = bringOn(computer(), {0, 0, 0});
    ASSERT_TRUE(eventually([&] { return ball->inputPlayer == chaser; }, 1));
    ASSERT_TRUE(giveBallTo(carrier));
    ScriptedPlayer legs(driver, 1);
    const auto dribbles = [&] {
        legs.runTowards(ball->node().position());
        return carrier.holdsBall() && carrier.state == State::OPONENT_ATTACK;
    };
    constexpr float kOneTickOfBoth = 0.16F; // they close up to this much in a tick before they are parted
    EXPECT_GE(closestWhile(driver, chaser, carrier, 2, dribbles), BodySpacing::kShielded - kOneTickOfBoth);
    EXPECT_LT(floorDistance(chaser, carrier), BodySpacing::kShielded + 1) << "they never met";
}

} // namespace
} // namespace drovana
