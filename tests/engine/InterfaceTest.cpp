/*
 * Builds small interfaces with the Builder, sends finger reports to Input and checks where parts
 * are laid out and which actions fire. Layout results can be read at once, while touches take
 * effect in a tick. Unless a test resizes it, the screen is 1280 by 720 pixels and one layout unit
 * is one pixel, so the numbers can be worked out by hand. Actions write their names into a shared
 * list, which makes their order part of each expectation.
 */
#include <gmock/gmock.h>

#include "content/kit/Builder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Survey.h"
#include "engine/ui/TextBlock.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = Touch::Phase;

class InterfaceTest : public EngineTest {
protected:
    static Builder canvas(Layer layer = Layer::Screen) { return Builder(createNode("Canvas")).canvas(layer); }
    // A fresh Layout is computed on each call, so changes to the tree show without a tick.
    static Rect rectOf(Builder part) { return Layout().find(part.node())->pixels(); }

    Action note(const std::string& name) {
        return {name, [this, name] { heard.push_back(name); }};
    }

    // Started, and so ready for a finger.
    Builder holdButton(Builder parent) {
        const Builder button =
            parent.stack().size(100, 100).onClick(note("click")).onHold(note("press"), note("release"));
        tick();
        return button;
    }

    // Only queues the report. Tests use it to put several reports into one tick, where touch()
    // would spread them out.
    static void report(int finger, Phase phase, vec2 pixel) {
        Input::current().report({finger, phase, pixel});
    }

    void touch(int finger, Phase phase, vec2 pixel) {
        report(finger, phase, pixel);
        tick();
    }

    void tap(vec2 pixel) {
        touch(0, Phase::Down, pixel);
        touch(0, Phase::Up, pixel);
    }

    const vec2 middle{640, 360};
    std::vector<std::string> heard;
};

TEST_F(InterfaceTest, ARowSharesItsSpareWidthAndSkipsHiddenChildren) {
    const Builder row = canvas().row(10).size(500, 100).padding(20).at(kTopLeft);
    row.stack().width(100);
    const Builder hidden = row.stack().width(70).hidden();
    const Builder narrow = row.stack();
    const Builder wide = row.stack().grow(3);
    // Inside the padding 460 units remain. The fixed 100 and two gaps of 10 leave 340, shared 1 to
    // 3 as 85 and 255.
    EXPECT_EQ(rectOf(narrow), Rect::at({130, 20}, {85, 60}));
    EXPECT_EQ(rectOf(wide), Rect::at({225, 20}, {255, 60}));

    hidden.hidden(false);
    // The shown child takes 70 and one more gap, which leaves 260, so the narrow one gets 65.
    EXPECT_EQ(rectOf(narrow), Rect::at({210, 20}, {65, 60}));
}

TEST_F(InterfaceTest, AGridFitsItsRowsAndKeepsToItsCornerOnAnyScreen) {
    const Builder grid = canvas().grid(2, 10).size(210, kFit).at(kBottomRight);
    for (int i = 0; i < 3; ++i) grid.stack().height(40);
    // Three cells in two columns make two rows: 40 + 10 + 40 = 90 high.
    EXPECT_EQ(rectOf(grid), Rect::at({1070, 630}, {210, 90}));

    Input::current().resize({2520, 1080});
    // The scale follows the height here, 1080 / 720 = 1.5, and the grid still ends exactly at the
    // screen's corner.
    EXPECT_EQ(rectOf(grid), Rect::at({2205, 945}, {315, 135}));
}

TEST_F(InterfaceTest, AScreenNarrowerThanFourByThreeKeepsThatShapeBetweenBars) {
    // At 1000 by 800 the stage is 1000 * 3 / 4 = 750 high, which leaves a bar of 25 above and
    // below.
    const std::pair<ivec2, Rect> stages[]{{{1280, 720}, Rect::at({0, 0}, {1280, 720})},
                                          {{1024, 768}, Rect::at({0, 0}, {1024, 768})},
                                          {{1000, 800}, Rect::at({0, 25}, {1000, 750})},
                                          {{720, 1280}, Rect::at({0, 370}, {720, 540})}};
    for (const auto& [screen, stage] : stages) {
        Input::current().resize(screen);
        EXPECT_EQ(Input::stage(), stage) << screen.x << " x " << screen.y;
    }
}

TEST_F(InterfaceTest, OnATallScreenAButtonIsTouchedWhereItShows) {
    Input::current().resize({720, 1280});
    const Builder corner = canvas().stack().size(200, 100).at(kBottomRight).onClick(note("click"));
    tick();
    const Rect shown = rectOf(corner);
    // The stage is 720 by 540 pixels from y 370 down, and a unit is 720 / 1280 = 0.5625 pixels.
    // The button's lower edge is thus at 910, and its top at 910 - 56.25.
    EXPECT_EQ(shown, Rect::at({607.5F, 853.75F}, {112.5F, 56.25F}));
    EXPECT_EQ(Layout::toUnits(shown.min), vec2(1080, 860));

    tap({700, 1270}); // where the corner of the screen is, in the bar
    EXPECT_THAT(heard, IsEmpty());
    tap(shown.centre());
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(InterfaceTest, TextWrapsThenShrinksAndAdmitsWhenItCannotFit) {
    Label label;
    label.text = "Slide the bar to select your team";
    label.wraps = true;
    const auto within = [&](vec2 size) { return TextBlock::fitted(label, {{0, 0}, size}); };

    // The steps in order: wrap at full size, then shrink until the lines fit, then stop at the
    // minimum size and report the failure.
    EXPECT_EQ(within({200, 100}).lines.size(), 2U);
    EXPECT_EQ(within({200, 100}).size, label.size);
    EXPECT_LT(within({200, 48}).size, label.size);
    EXPECT_TRUE(within({200, 48}).fits);
    EXPECT_EQ(within({200, 20}).size, label.minSize);
    EXPECT_FALSE(within({200, 20}).fits);
}

TEST_F(InterfaceTest, TheStickAndAButtonWorkAtOnce) {
    const Builder ui = canvas();
    holdButton(ui);
    const Builder stick = ui.stack().size(200, 200).at(kTopLeft);
    stick.attach<Stick>().travel = 50;

    touch(1, Phase::Down, {100, 100});
    touch(2, Phase::Down, middle);
    touch(1, Phase::Move, {100, 75});
    // The finger is 25 pixels above the stick's centre, half of its travel. Pixels grow downwards
    // but the axis upwards, so the value is positive.
    EXPECT_EQ(Input::axes(), vec2(0, 0.5F));
    touch(2, Phase::Up, middle);
    touch(1, Phase::Move, {900, 100});
    // 800 pixels is far beyond the travel, so the axis is held at 1. The stick keeps its finger
    // even outside its own area.
    EXPECT_EQ(Input::axes(), vec2(1, 0));
    EXPECT_THAT(heard, ElementsAre("press", "release", "click"));

    stick.hidden();
    // Finger 1 is still down; hiding the stick alone must bring the axes back to zero.
    tick();
    EXPECT_EQ(Input::axes(), vec2(0));
}

TEST_F(InterfaceTest, AnInterruptedPressIsReleasedOnceAndNeverClicks) {
    // The blocking dialog has to stay last: nothing removes it, and it would keep the touches of
    // any later case from their button.
    const std::vector<std::function<void(Builder)>> interruptions{
        [](Builder button) { button.hidden(); },           [](Builder button) { button.node().destroy(); },
        [](Builder) { Input::current().releaseAll(); },    [](Builder) { report(0, Phase::Up, {5, 5}); },
        [](Builder) { canvas(Layer::Dialog).blocking(); },
    };
    for (const auto& interrupt : interruptions) {
        heard.clear();
        const Builder button = holdButton(canvas());
        touch(0, Phase::Down, middle);
        interrupt(button);
        tick(2);
        touch(0, Phase::Up, middle);
        EXPECT_THAT(heard, ElementsAre("press", "release")) << "case " << &interrupt - interruptions.data();
    }
}

TEST_F(InterfaceTest, AHiddenButtonIsReleasedBeforeTheFingerLifts) {
    const Builder button = holdButton(canvas());
    touch(0, Phase::Down, middle);
    button.hidden();
    // No lift is reported here, so the release can only come from hiding.
    tick();
    EXPECT_THAT(heard, ElementsAre("press", "release"));
}

TEST_F(InterfaceTest, ATapWithinOneTickIsHeldForThatTick) {
    holdButton(canvas());
    report(0, Phase::Down, middle);
    touch(0, Phase::Up, middle);
    // The click comes with the lift, but the hold lasts until the next tick, so the order differs
    // from a longer press, where the release comes first.
    EXPECT_THAT(heard, ElementsAre("press", "click"));
    tick();
    EXPECT_THAT(heard, ElementsAre("press", "click", "release"));
}

TEST_F(InterfaceTest, LayersComeBeforeAgeAndADialogBlocksEvenWhileSuspended) {
    const Builder dialog = canvas(Layer::Dialog).blocking();
    dialog.stack().size(100, 100).at(kTopLeft).onClick(note("dialog"));
    canvas().stack().onClick(note("earlier"));
    canvas().stack().onClick(note("later"));

    World::current().suspend();
    // Hits no button of the dialog, yet must not reach the screens beneath, although those were
    // made later.
    tap(middle);
    ASSERT_EQ(surveyButtons().size(), 1U);
    tap(surveyButtons()[0].rect.centre());
    dialog.node().destroy();
    tick();
    // With the dialog gone the newer of the two overlapping screens gets the tap. The world is
    // still suspended.
    tap(middle);
    EXPECT_THAT(heard, ElementsAre("dialog", "later"));
}

TEST_F(InterfaceTest, TheSurveyLeavesOutTextsThatADialogHides) {
    const Builder screen = canvas();
    screen.text("behind");
    // Both texts belong to the same canvas, so the survey must judge each by its place and not by
    // its screen.
    screen.text("beside").at(kTopLeft);
    canvas().dialog("").text("in front");

    using testing::Field;
    EXPECT_THAT(surveyTexts(),
                ElementsAre(Field(&SurveyedText::text, "beside"), Field(&SurveyedText::text, "in front")));
}

// Its handler may need what the screen's components set up when they start. A full-screen ad suspends the
// world, so that nothing starts, and must still be closed.
TEST_F(InterfaceTest, ANewButtonWaitsForItsStartUnlessTheWorldIsSuspended) {
    canvas().stack().onClick(note("click"));
    // This tap comes too early to click, but its ticks start the button, so the next one counts.
    tap(middle);
    EXPECT_THAT(heard, IsEmpty());
    tap(middle);
    EXPECT_THAT(heard, ElementsAre("click"));

    World::current().suspend();
    canvas(Layer::Dialog).stack().onClick(note("ad"));
    tap(middle);
    EXPECT_THAT(heard, ElementsAre("click", "ad"));
}

TEST_F(InterfaceTest, TwoFingersCannotLeaveAScreenTwice) {
    const Builder row = canvas().row();
    const Action leave{"leave", [&] {
                           heard.emplace_back("leave");
                           row.node().root().destroy();
                       }};
    row.stack().onClick(leave);
    row.stack().onClick(leave);
    tick();

    for (const Phase phase : {Phase::Down, Phase::Up}) {
        // Only the second finger's touch ticks, so both lifts arrive in the same tick. The first
        // click destroys the tree that holds the other button.
        report(1, phase, {100, 100});
        touch(2, phase, {1000, 100});
    }
    EXPECT_THAT(heard, ElementsAre("leave"));
}

TEST_F(InterfaceTest, TouchesFollowANodesPose) {
    const Builder button = canvas().stack().size(100, 100).onClick(note("click"));
    // A button scaled to nothing has no area left to hit.
    button.node().local.scale = vec3(0);
    tap(middle);
    button.node().local = {.position = {0, 200, 0}, .scale = {2, 2, 0}};
    tap(middle);
    EXPECT_THAT(heard, IsEmpty());
    // The node moved up by 200, which is minus in pixels. Doubled in size it reaches 100 to each
    // side, so 90 hits, where the unscaled 50 would not.
    tap(middle + vec2(90, -200));
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(InterfaceTest, ADragScrollsWithoutClickingAndCoastsNoFurtherThanTheEnd) {
    const Builder list = canvas().scrollColumn(0).padding(0).size(200, 300);
    for (int i = 0; i < 6; ++i) list.stack().height(100).onClick(note(std::to_string(i)));
    auto& view = *list.node().get<ScrollView>();
    tap(middle + vec2(0, 200)); // where item 3 would be, were it not clipped

    touch(0, Phase::Down, middle);
    for (const float rise : {30, 60, 90}) touch(0, Phase::Move, middle - vec2(0, rise));
    EXPECT_EQ(view.position(), 90);
    touch(0, Phase::Up, middle - vec2(0, 90));
    tickFor(2);
    // Six items of 100 in a view of 300 leave 300 to scroll, where the coasting must stop. The
    // middle then shows content at 300 + 150 = 450, which is item 4.
    EXPECT_EQ(view.position(), 300);
    tap(middle);

    // Scrolling just far enough to show item 2, to 200, would leave item 3 under the middle;
    // reveal has to go further.
    view.reveal(list.node().child(2));
    tap(middle);
    EXPECT_THAT(heard, ElementsAre("4", "2"));
}

TEST_F(InterfaceTest, ASliderFollowsAFingerWithinItsRange) {
    const Ref<Slider> slider = canvas().slider(2, 6).width(400);
    touch(0, Phase::Down, middle + vec2(100, 0));
    // The slider spans x 440 to 840, so 740 is three quarters along: 2 + 0.75 * 4 = 5.
    EXPECT_FLOAT_EQ(slider->value(), 5);
    touch(0, Phase::Move, {0, 0});
    EXPECT_EQ(slider->value(), 2);
}

} // namespace
} // namespace drovana
