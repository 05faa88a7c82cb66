/*
 * Checks how key reports that arrive between ticks are spread over the ticks that follow. Reports
 * wait in order, and a tick takes at most one change of each key, so that game code polling once a
 * tick misses neither a short tap nor a short release.
 */
#include <string>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

class InputTest : public EngineTest {
protected:
    static void report(Key key, bool down) { Input::current().report(key, down); }

    // What the key did in the last tick: held, pressed, released.
    static std::string seen(Key key) {
        return std::string(Input::isHeld(key) ? "held" : "up") + (Input::wasPressed(key) ? " pressed" : "") +
               (Input::wasReleased(key) ? " released" : "");
    }
};

TEST_F(InputTest, AKeyTappedBetweenTwoTicksIsHeldForOneAndReleasedAtTheNext) {
    report(Key::Z, true);
    // Both reports precede the tick, so the release has to wait for the next one.
    report(Key::Z, false);
    tick();
    EXPECT_EQ(seen(Key::Z), "held pressed");
    EXPECT_TRUE(Input::isAnyKeyDown());
    tick();
    EXPECT_EQ(seen(Key::Z), "up released");
    tick();
    EXPECT_EQ(seen(Key::Z), "up");
    EXPECT_FALSE(Input::isAnyKeyDown());
}

TEST_F(InputTest, AKeyLetGoOfAndPressedAgainBetweenTwoTicksIsUpForOne) {
    report(Key::C, true);
    tick();
    report(Key::C, false);
    report(Key::C, true);
    tick();
    EXPECT_EQ(seen(Key::C), "up released");
    tick();
    EXPECT_EQ(seen(Key::C), "held pressed");
}

TEST_F(InputTest, EachKeyKeepsItsOwnOrderAndHoldsBackNoOther) {
    report(Key::Left, true);
    report(Key::Z, true);
    report(Key::Z, false);
    // Z now has three changes waiting and needs three ticks, yet X, reported after them, still
    // goes down in the first.
    report(Key::Z, true);
    report(Key::X, true);
    tick();
    EXPECT_EQ(seen(Key::Z), "held pressed");
    EXPECT_EQ(seen(Key::X), "held pressed");
    EXPECT_EQ(Input::axes(), vec2(-1, 0));
    report(Key::Left, true); // as the window repeats a key that is held, which changes nothing
    report(Key::Left, false);
    // Had the repeated press counted as a change, it would have used up this tick and Left would
    // still be held.
    tick();
    EXPECT_EQ(seen(Key::Z), "up released");
    EXPECT_EQ(seen(Key::Left), "up released");
    tick();
    EXPECT_EQ(seen(Key::Z), "held pressed");
    tick();
    EXPECT_EQ(seen(Key::Z), "held");
}

} // namespace
} // namespace drovana
