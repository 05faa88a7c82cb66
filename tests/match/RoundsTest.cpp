/*
 * Plays matches through their rounds and checks the clock, the break, the change of ends, the
 * summary and the final result. Tests begin with startMatch, then jump ahead with runOutClock or
 * write match fields directly, and step the driver in ticks, 60 to the second. What follows is
 * read from match, from screen texts or from the static totals in ControllerScript, which add up
 * over the matches of one test.
 */
#include "core/AchievementManager.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/ui/Label.h"
#include "match/hud/ScorerTimeHUD.h"
#include "menus/match/SummaryMenuManager.h"
#include "platform/Preferences.h"
#include "support/MatchTest.h"

namespace drovana {
namespace {

class Rounds : public MatchTest {
protected:
    void reachSummary() {
        // The skip button is tapped only while the summary is not yet open, because the left side
        // of the condition ends the test first. The pop-up that follows has to be left before the
        // summary's own buttons can be pressed.
        ASSERT_TRUE(eventually([&] { return driver.isOpen("Menu_Summary") || driver.tap("skiper"); }));
        ASSERT_TRUE(press("OnClick_ExitPopUp"));
    }

    const std::string& clockText() const { return match->scorerTime->node().get<Label>()->text; }
};

TEST_F(Rounds, TheClockCountsTheTimeLeftDownAtTheChosenPace) {
    // Both story rows fit a start at 80:00. Length 1 uses up 80 seconds of match time in four real
    // seconds, and length 5 only 16, a fifth of the pace. The quick match loses the same 80
    // seconds from 40:00.
    const struct {
        GameMode mode;
        int level;
        int length;
        const char* afterFourSeconds;
    } cases[]{{GameMode::STORY, 0, 1, "78:40"},
              {GameMode::STORY, 0, 5, "79:44"},
              {GameMode::QUICK_MATCH, 0, 1, "38:40"}};

    for (const auto& clock : cases) {
        Preferences::setInt("GamePlayTimeCounter", clock.length);
        startMatch(clock.mode, clock.level);
        driver.step(240);
        EXPECT_EQ(clockText(), clock.afterFourSeconds);
    }
}

TEST_F(Rounds, AfterTheBreakTheTeamsChangeEndsAndTheBallIsTossed) {
    startMatch();
    runOutClock(1);
    // The break is pinned from both sides: after 590 ticks play still goes on with the clock held
    // at 60:00, and the round must end within another half second, so the break lasts about ten
    // seconds.
    driver.step(590);
    EXPECT_EQ(match->state, GameState::PLAYING);
    EXPECT_EQ(clockText(), "60:00");
    ASSERT_TRUE(reachesState(GameState::ROUNDUP, 0.5F));

    reachSummary();
    EXPECT_EQ(findComponent<SummaryMenuManager>()->title->text, "Round 1");
    ASSERT_TRUE(press("continueButtonClicked"));
    driver.step(15);
    EXPECT_EQ(match->state, GameState::PLAYING);
    EXPECT_GT(ball->node().position().y, match->ballposition.y + 0.4F);
    // The basket he attacks is now at negative z while he stands on the positive side. The basket
    // below then checks that points still go to the user after the change.
    EXPECT_LT(user().dunkTransformation->position().z, 0);
    EXPECT_GT(user().node().position().z, 0);

    dropIntoBasketOf(user());
    EXPECT_TRUE(eventually([&] { return match->score_local == 2; }, 1));
}

TEST_F(Rounds, SupportingAttackersGoAheadOfTheBallAtEitherEnd) {
    startMatch();
    for (const bool endsChanged : {false, true}) {
        SCOPED_TRACE(endsChanged);
        restartMatch();
        if (endsChanged) {
            match->exchangeCourts();
            match->swapPositions();
        }
        // The sign of the attacked end lets one comparison serve both directions: with attack at
        // -1, a mate at z -2 gives 2, which passes the 0.5 limit below.
        const float attack = user().dunkTransformation->position().z > 0 ? 1 : -1;
        ASSERT_TRUE(giveBallTo(bringOn(user(0), {0, 0, 0})));
        user(0).face({0, 0, attack});
        Player& mate = bringOn(user(1), {4, 0, 0});
        driver.step(150);
        EXPECT_GT(attack * mate.currentPosition.z, 0.5F);
    }
}

TEST_F(Rounds, ABasketLateInTheBreakHasNoKickOff) {
    startMatch();
    runOutClock(1);
    // 520 ticks fall inside the break of about 600, so the celebration starts before the round is
    // over and outlasts what is left of it.
    driver.step(520);
    dropIntoBasketOf(user());
    ASSERT_TRUE(reachesState(GameState::CELEBRATION, 1));
    ASSERT_TRUE(eventually(
        [&] { return match->state != GameState::CELEBRATION && match->state != GameState::SCORED; }));
    EXPECT_EQ(match->state, GameState::PLAYING);
    EXPECT_FALSE(match->hasGoal);
}

TEST_F(Rounds, TheLastRoundDecidesTheMatch) {
    const struct {
        GameMode mode;
        int rounds;
        int own;
        int other;
        const char* winner;
        int wonSoFar;
    } cases[]{{GameMode::STORY, 4, 4, 6, "Spain", 0},
              {GameMode::QUICK_MATCH, 2, 6, 6, "", 0},
              {GameMode::QUICK_MATCH, 2, 7, 6, "Brazil", 1}};

    for (const auto& result : cases) {
        SCOPED_TRACE(result.winner);
        startMatch(result.mode, 0);
        ControllerScript::team2 = 7; // Brazil's index
        match->score_local = result.own;
        match->score_visiting = result.other;
        runOutClock(result.rounds);
        ASSERT_TRUE(reaches("Menu_Summary"));

        EXPECT_EQ(ControllerScript::winningTeam, result.winner);
        EXPECT_EQ(ControllerScript::matchDraw, result.own == result.other);
        // The wins add up over the cases, so the loss and the draw must leave the total at 0
        // before the 7 to 6 win makes it 1.
        EXPECT_EQ(ControllerScript::totalNumberOfMatchesWon(), result.wonSoFar);
        EXPECT_EQ(AchievementManager::IsAchievementUnlock(AchievementManager::AchievementNames::MAKE7GOALS),
                  result.own > 6);
    }
    EXPECT_EQ(ControllerScript::totalNumberOfMatchesPlayed(), 3);
}

TEST_F(Rounds, NothingIsPlayedBehindTheLastSummary) {
    startMatch();
    runOutClock(4);
    reachSummary();
    bringEveryoneOn();
    EXPECT_TRUE(shows("SUMMARY"));

    // A basket for the computer and then a ball sent out over the side line would each change the
    // score or the state in a running match. Behind the summary neither may.
    dropIntoBasketOf(computer());
    driver.step(120);
    throwBall({8, 1, 0}, {10, 0, 0});
    driver.step(120);
    EXPECT_EQ(match->score_visiting, 0);
    EXPECT_EQ(match->state, GameState::PREPARE_TO_KICK_OFF);

    ASSERT_TRUE(press("continueButtonClicked"));
    EXPECT_EQ(match->state, GameState::GAMEOVER);
    EXPECT_TRUE(reaches("Menu_PlayerLineUp"));
}

TEST_F(Rounds, ADebugJumpPastTheEndOfARoundStillEndsIt) {
    startMatch();
    // Two full presses of the key, each position held for two ticks. The clock then shows minute
    // 26, well past the 60:00 at which the first round ends, and the round must still close after
    // its break, hence the 11 seconds allowed.
    for (const bool down : {true, false, true, false}) {
        driver.key(Key::I, down);
        driver.step(2);
    }
    EXPECT_EQ(match->scorerTime->minutes, 26);
    EXPECT_TRUE(reachesState(GameState::ROUNDUP, 11));
}

} // namespace
} // namespace drovana
