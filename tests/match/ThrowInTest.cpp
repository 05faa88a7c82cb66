/*
 * Sends the ball out of play, or scores, and follows the throw-in from the call to the moment play
 * resumes. The match state carries each test: THROW_IN_CHASING while a thrower waits, then
 * THROW_IN_DOING and THROW_IN_DONE, then PLAYING. The user's throws need the pass button, while
 * the computer's start by themselves. Players are placed with bringOn, and lastTouched is set
 * before the ball leaves, since it decides which team throws.
 */
#include "drive/MatchReport.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

class ThrowIn : public MatchTest {
protected:
    // The computer puts the ball over the far side line, and the user's first player stands ready to throw.
    void awardThrowInToUser() {
        bringOn(user(0), {6, 0, 2});
        bringOn(user(1), {0, 0, 0});
        // The team that touched the ball last loses it, so naming the computer gives the throw to
        // the user.
        match->lastTouched = computer();
        throwBall({8, 1, 4}, {10, 0, 0});
        ASSERT_TRUE(reachesState(GameState::THROW_IN_CHASING, 1));
    }
};

TEST_F(ThrowIn, TheConcedingTeamKicksOffUnderItsBasketEvenIfItPickedUpTheBall) {
    startMatch();
    for (const bool endsChanged : {false, true}) {
        for (const bool userScores : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "ends changed " << endsChanged << ", user scores " << userScores);
            restartMatch();
            bringEveryoneOn();
            if (endsChanged) match->exchangeCourts();
            const Player& scorer = userScores ? user() : computer();
            dropIntoBasketOf(scorer);
            ASSERT_TRUE(reachesState(GameState::CELEBRATION, 1));
            // A player of the conceding team is made the owner by hand during the celebration, as
            // if he had picked the ball up. The kick-off must come out the same.
            ball->owner = userScores ? computer() : user();
            driver.step(40);

            ASSERT_TRUE(reachesState(GameState::THROW_IN_CHASING));
            EXPECT_NE(match->candidateToThrowIn->Kind, scorer.Kind);
            // The thrower stands within 5 of the basket that was just scored in, which is the one
            // the scorer attacks, whichever way the ends lie.
            EXPECT_LT(glm::distance(match->candidateToThrowIn->node().position(),
                                    scorer.dunkTransformation->position()),
                      5);
            // When the computer has scored, the user throws in and play waits for his button. In
            // the other case the computer throws unasked.
            if (!userScores) {
                ASSERT_TRUE(press("passButtonClicked"));
            }
            EXPECT_TRUE(reachesState(GameState::PLAYING, 6));
        }
    }
}

TEST_F(ThrowIn, TheUserWaitsAtTheSideLineUntilHePassesToATeammate) {
    startMatch();
    awardThrowInToUser();
    // Five seconds without input: the user's throw has no time limit that would take the ball from
    // him here.
    driver.step(300);
    EXPECT_TRUE(user(0).holdsBall());
    EXPECT_NEAR(user(0).node().position().x, 9.2F, 0.2F);
    EXPECT_FALSE(driver.findButton("shootButtonClicked"));

    ASSERT_TRUE(press("passButtonClicked"));
    EXPECT_TRUE(reachesState(GameState::PLAYING, 1));
    EXPECT_TRUE(eventually([&] { return user(1).holdsBall(); }, 1));
}

TEST_F(ThrowIn, AThrowInThatIsNotAimedReachesItsReceiverNearOrFar) {
    startMatch();
    for (const float distance : {4.0F, 9.0F, 15.0F, 20.0F, 24.0F, 28.0F}) {
        SCOPED_TRACE(distance);
        restartMatch();
        const vec3 spot = match->throwPlayer->position();
        bringOn(user(0), spot);
        match->lastTouched = computer();
        match->callThrowIn(spot, true);
        ASSERT_TRUE(reachesState(GameState::THROW_IN_CHASING, 1));
        // The receiver is placed in the thrower's own frame, straight ahead of him, so the
        // distance holds whichever way the thrower faces.
        Player& receiver = bringOn(user(1), user(0).node().toWorld({0, 0, distance}));
        receiver.state = State::RESTING;

        ASSERT_TRUE(press("passButtonClicked"));
        // The wait also ends when the ball goes out again, so a failed throw is seen at once. The
        // line below tells the two outcomes apart.
        EXPECT_TRUE(
            driver.stepUntil([&] { return receiver.holdsBall() || match->state == GameState::THROW_IN; }, 4));
        EXPECT_TRUE(receiver.holdsBall());
    }
}

TEST_F(ThrowIn, TheRingLiesUnderWhomeverTheUserControls) {
    startMatch();
    const Node& ring = *ball->blobPlayerSelected;
    const auto isUnder = [&](const Player& player) {
        // The height is taken out of the gap, so only the distance along the floor counts.
        const vec3 gap = ring.position() - player.node().position();
        return ring.isActive() && glm::length(withY(gap, 0)) < 0.3F;
    };
    driver.step(40);
    EXPECT_FALSE(ring.isActive()); // nobody is on court
    EXPECT_TRUE(reportMatch()["ring"].is_null());

    awardThrowInToUser();
    driver.step(2);
    EXPECT_TRUE(isUnder(user(0)));
    ASSERT_TRUE(press("passButtonClicked"));
    // With no controlled player there is nothing to stray from, so the moments without one count
    // as correct.
    const auto strays = [&] { return ball->inputPlayer && !isUnder(*ball->inputPlayer); };
    // The wait stops at the first tick with the ring out of place or at the catch, and the check
    // after it rules out the former. The last line then watches one more second with the receiver
    // in control.
    ASSERT_TRUE(driver.stepUntil([&] { return strays() || user(1).holdsBall(); }, 2));
    EXPECT_FALSE(strays());
    EXPECT_FALSE(driver.stepUntil(strays, 1));
}

TEST_F(ThrowIn, ACarrierWhoCrossesTheBaselineGivesItAwayUnderTheBasket) {
    startMatch();
    ASSERT_TRUE(giveBallTo(bringOn(user(), {-5, 0, 13})));
    bringOn(computer(), {0, 0, 0});
    driver.stick({-1, 0});
    ASSERT_TRUE(reachesState(GameState::THROW_IN_CHASING, 2));
    EXPECT_TRUE(match->baseLine);
    // The computer's player stood at the centre and is found exactly at the throwing spot, 13.4
    // along the court, as soon as the throw-in is called.
    EXPECT_LT(glm::distance(computer().node().position(), vec3(0, 0, 13.4F)), 0.01F);
}

TEST_F(ThrowIn, PlayDoesNotResumeOverWhatHasHappenedSinceThePass) {
    startMatch();
    for (const bool isBasket : {false, true}) {
        restartMatch();
        awardThrowInToUser();
        ASSERT_TRUE(press("passButtonClicked"));
        ASSERT_TRUE(reachesState(GameState::THROW_IN_DONE, 1));
        // A quarter of a second after the pass the return to play is still pending. The basket or
        // the new throw-in happens in that gap, and the pending change must not overwrite its
        // state.
        driver.step(15);
        if (isBasket) {
            dropIntoBasketOf(user());
        } else {
            match->lastTouched = computer();
            throwBall({-9, 1, 0}, vec3(0));
            match->callThrowIn({-9, 1, 0}, false);
        }
        driver.step(120);
        EXPECT_EQ(match->state, isBasket ? GameState::CELEBRATION : GameState::THROW_IN_CHASING);
    }
}

TEST_F(ThrowIn, InAQuickMatchTheComputerWaitsForItsReceiverButNeverForEver) {
    startMatch(GameMode::QUICK_MATCH);
    for (const bool receiverGivesUp : {false, true}) {
        restartMatch();
        bringOn(computer(3), {7, 0, 13});
        // The thrower and the receiver are in opposite corners, about 29.5 apart, so at speed 1
        // the receiver cannot arrive during the test.
        Player& receiver = bringOn(computer(0), {-7, 0, -13});
        receiver.Speed = 1; // slow enough to be still on his way after four seconds
        match->lastTouched = user();
        throwBall({8.8F, 1, 14}, {10, 0, 0});
        ASSERT_TRUE(reachesState(GameState::THROW_IN_CHASING, 1));
        driver.step(240);
        EXPECT_EQ(match->state, GameState::THROW_IN_CHASING);

        if (receiverGivesUp) receiver.state = State::RESTING;
        // In the first pass nothing has changed for the receiver, yet the throw must begin within
        // eight seconds of the call. In the second it may begin because he has stopped coming.
        EXPECT_TRUE(reachesState(GameState::THROW_IN_DOING, 4));
    }
}

TEST_F(ThrowIn, AComputerThrowerWhoGetsTheBallBackAttacksWithIt) {
    startMatch();
    bringOn(computer(), {0, 0, 0});
    // The thrower is named and given the ball directly, which leaves him as both last thrower and
    // carrier when play resumes. He must then move towards negative z, the end the computer
    // attacks at the start.
    match->candidateToThrowIn = computer();
    ASSERT_TRUE(giveBallTo(computer()));
    match->shiftToPlaying();
    driver.step(40);
    EXPECT_LT(computer().node().position().z, -1);
}

} // namespace
} // namespace drovana
