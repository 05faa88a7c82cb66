#include "content/arena/BodySpacing.h"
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

} // namespace
} // namespace drovana
