/*
 * Drives the training mode from the main menu and waits until a condition that the test sets comes
 * true.
 */
#include "support/TrainingTest.h"

namespace drovana {

testing::AssertionResult TrainingTest::startChallenge(int completed) {
    jumpToMainMenu();
    Preferences::setInt("TotalCompletedChallenges", completed);
    return pressInTurn({"OnClick_OpenChallenges", "OnClick_ContinueObjective"});
}

testing::AssertionResult TrainingTest::playsUntil(const std::function<bool()>& condition) {
    trainee.playUntil(condition);
    // The condition itself decides the result, whatever ended the play.
    return eventually(condition, 0);
}

testing::AssertionResult TrainingTest::runsTo(vec3 point, std::function<bool()> condition) {
    if (!condition) {
        // A ball that no player holds counts as not there yet.
        condition = [point] {
            return ball().inputPlayer && glm::distance(ball().inputPlayer->node().position(), point) < 0.5F;
        };
    }
    ScriptedPlayer legs(driver, 1);
    auto result = eventually([&] {
        legs.runTowards(point);
        return condition();
    });
    // Centres the stick even when the wait has failed.
    driver.stick(vec2(0));
    return result;
}

} // namespace drovana
