/*
 * Checks when routines, delayed calls and tweens run, to the exact tick. Each event notes its name
 * with the tick number, so one list shows both order and time. At 60 ticks a second, 0.1 seconds
 * end at tick 6. Tick 0 means at once, before the first tick.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Timing : public EngineTest {
protected:
    void note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Time::tick())); }

    // The text is taken by value because the routine outlives the call: a reference to the
    // caller's temporary string would dangle after the wait.
    Routine noteAfter(Wait wait, std::string what) {
        co_await wait;
        note(what);
    }

    Routine nested() {
        note("begun");
        co_await noteAfter(seconds(0.1F), "inner");
        co_await nextFrame();
        note("outer");
    }

    // Activating the node again before the wait does not save the routine. It runs on to its next
    // co_await and ends there, so "woke" is never noted.
    Routine deactivateSelf() {
        node.setActive(false);
        note("went on");
        node.setActive(true);
        co_await nextFrame();
        note("woke");
    }

    std::vector<std::string> journal;
    Node& node = createNode("owner");
    Component& owner = node.add<Component>();
};

TEST_F(Timing, ARoutineRunsAtOnceAndMayWaitForAnother) {
    owner.run(nested());
    tick(10);
    EXPECT_THAT(journal, ElementsAre("begun@0", "inner@6", "outer@7"));
}

// The real wait ends at tick 30, in the middle of the pause. Game time stands still for 100 ticks,
// so the delayed call comes at 101 and the half second of 30 ticks at 130.
TEST_F(Timing, OnlyRealTimeGoesOnAtTimeScaleZero) {
    owner.run(noteAfter(seconds(0.5F), "game"));
    owner.run(noteAfter(realSeconds(0.5F), "real"));
    owner.after(0, [this] { note("delayed"); });
    Time::setScale(0);
    tick(100);
    Time::setScale(1);
    tick(100);
    EXPECT_THAT(journal, ElementsAre("real@30", "delayed@101", "game@130"));
}

// A tick lasts about 0.0167 seconds, so all three fall due in the first one. There the earlier
// time goes first, and b and c with equal times keep their order, though one is a call and the
// other a routine.
TEST_F(Timing, EarlierTimesGoFirstAndEqualOnesInTheOrderScheduled) {
    owner.after(0.016F, [this] { note("b"); });
    owner.run(noteAfter(seconds(0.016F), "c"));
    owner.after(0.01F, [this] { note("a"); });
    tick();
    EXPECT_THAT(journal, ElementsAre("a@1", "b@1", "c@1"));
}

TEST_F(Timing, DeactivationEndsRoutinesButNotDelayedCalls) {
    owner.after(0.1F, [this] { note("delayed"); });
    owner.run(deactivateSelf());
    tick(10);
    EXPECT_THAT(journal, ElementsAre("went on@0", "delayed@6"));
}

TEST_F(Timing, EverythingEndsWithItsNode) {
    owner.after(0.1F, [this] { note("delayed"); });
    owner.run(noteAfter(seconds(0.1F), "routine"));
    scaleTo(node, vec3(2), {.duration = 0.1F, .onComplete = [this] { note("tween"); }});
    node.destroy();
    tick(10);
    EXPECT_THAT(journal, IsEmpty());
}

// During the delay the node already has the starting scale 0. Delay and duration make 1.5 seconds,
// or 90 ticks, and the 15 ticks after that must not carry the scale past 1.
TEST_F(Timing, ATweenWaitsItsDelayAndEndsExactlyOnItsTarget) {
    scaleFrom(node, vec3(0),
              {.duration = 1, .delay = 0.5F, .ease = Ease::Linear, .onComplete = [this] { note("done"); }});
    tickFor(0.5F);
    EXPECT_EQ(node.local.scale.x, 0);
    tickFor(0.25F);
    EXPECT_NEAR(node.local.scale.x, 0.25F, 1e-4F);
    tickFor(1);
    EXPECT_EQ(node.local.scale, vec3(1));
    EXPECT_THAT(journal, ElementsAre("done@90"));
}

// After one second the node is at 4 and on its way back, so a quarter of a second later it is at
// 3. Stopping leaves it there and does not move it to either end.
TEST_F(Timing, ARealTimeTweenSwingsBackAndForthThroughAPause) {
    Time::setScale(0);
    moveTo(node, {4, 0, 0},
           {.duration = 1, .ease = Ease::Linear, .loop = Tween::Loop::PingPong, .inRealTime = true});
    tickFor(1.25F);
    EXPECT_NEAR(node.local.position.x, 3, 1e-3F);
    stopTweens(node);
    tickFor(0.5F);
    EXPECT_NEAR(node.local.position.x, 3, 1e-3F);
}

} // namespace
} // namespace drovana
