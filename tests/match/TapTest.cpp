#include "engine/input/Input.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

using Animation = Player::AnimationState;

class Tap : public MatchTest {
protected:
    // A key by its name, or a button by its action, goes down and up again before the next tick, as a quick
    // tap does at 30 pictures a second.
    testing::AssertionResult tapWithinOneTick(const std::string& keyOrAction) {
        if (const std::optional<Key> key = keyNamed(keyOrAction)) {
            driver.key(*key, true);
            driver.key(*key, false);
            return testing::AssertionSuccess();
        }
        const std::optional<SurveyedButton> button = driver.findButton(keyOrAction);
        if (!button) return testing::AssertionFailure() << "no " << keyOrAction;
        driver.touch({1, Touch::Phase::Down, button->rect.centre()});
        driver.touch({1, Touch::Phase::Up, button->rect.centre()});
        return testing::AssertionSuccess();
    }

    // He holds the ball with a team-mate ahead of him, free to take a pass.
    void setUpPass() {
        ASSERT_TRUE(giveBallTo(bringOn(user(0), {0, 0, -6})));
        bringOn(user(2), {1, 0, 6});
        user(0).face({0, 0, 10});
        driver.step(3);
    }

    // In range for a shot, too far for a dunk on the spot.
    void setUpShot() {
        ASSERT_TRUE(giveBallFacingBasket(user(), 5));
        driver.step(3);
    }

    testing::AssertionResult passes() {
        return eventually([&] { return user(2).holdsBall() && ball->inputPlayer == user(2); }, 2);
    }

    // The ball leaves his hands in a shot, and comes down without spending a dunk.
    testing::AssertionResult shoots() {
        const int dunks = match->totalPlayerDunks;
        if (!eventually([&] { return !user().holdsBall(); }, 3))
            return testing::AssertionFailure() << "he kept the ball";
        if (ball->isdunkShoot || user().shows(Animation::DUNK))
            return testing::AssertionFailure() << "he dunked";
        driver.step(3 * Time::kTicksPerSecond);
        if (match->totalPlayerDunks != dunks)
            return testing::AssertionFailure() << "a dunk was spent: " << match->totalPlayerDunks << " left";
        return testing::AssertionSuccess();
    }
};

TEST_F(Tap, AZOrThePassButtonTappedWithinOneTickPasses) {
    startMatch();
    for (const char* tapped : {"Z", "passButtonClicked"}) {
        SCOPED_TRACE(tapped);
        restartMatch();
        setUpPass();
        ASSERT_TRUE(tapWithinOneTick(tapped));
        EXPECT_TRUE(passes());
    }
}

TEST_F(Tap, ACTappedWithinOneTickShootsAndSpendsNoDunk) {
    startMatch();
    setUpShot();
    ASSERT_TRUE(tapWithinOneTick("C"));
    EXPECT_TRUE(shoots());
}

} // namespace
} // namespace drovana
