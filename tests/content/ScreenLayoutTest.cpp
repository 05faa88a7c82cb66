/*
 * Opens the catalogue's screens one after another and reports layout faults, then checks the fault
 * finder itself on a deliberately bad screen. The first test finds the root by its template name,
 * lets it settle and passes it to layoutFaults. An empty answer means no faults, and failures are
 * added without stopping, so one run lists the faulty screens together.
 */
#include <gmock/gmock.h>

#include "content/kit/Builder.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

using testing::HasSubstr;

constexpr int kSettlingTicks = 66; // the slowest screen takes a second to pop in

Node* rootOf(std::string_view screen) {
    for (const auto& node : World::current().nodes()) {
        if (node->templateName() == screen) return node.get();
    }
    return nullptr;
}

using ScreenLayoutTest = GameTest;

TEST_F(ScreenLayoutTest, EveryScreenCanBeReadAndTouchedAtEveryShapeOfWindow) {
    Preferences::setInt("ADS_KEY", 0); // an interstitial would cover the screen that brings it
    for (const Catalog::Template& screen : World::current().catalog().templates()) {
        if (!screen.isScreen()) continue;
        driver.open(screen.name);
        ASSERT_EQ(sceneName(), screen.homeScene) << screen.name;
        // Taken before the steps, because a Ref turns empty if the screen closes while settling,
        // where a plain pointer would dangle.
        const Ref<Node> root = rootOf(screen.name);
        driver.step(kSettlingTicks);

        if (!root) {
            ADD_FAILURE() << screen.name << " closed by itself: its sample state must keep it open";
        } else if (const std::string faults = layoutFaults(*root); !faults.empty()) {
            ADD_FAILURE() << screen.name << '\n' << faults;
        }
    }
}

using LayoutFaultsTest = EngineTest;

TEST_F(LayoutFaultsTest, NamesEachKindOfFault) {
    const Builder ui = Builder(createNode("Faulty")).canvas(Layer::Screen);
    const auto control = [&](const char* name) { return ui.stack().named(name).size(80, 80).onClick({}); };
    // The second size replaces the 80 by 80 from control, leaving a height of 40.
    control("tiny").size(80, 40).at(kTopLeft);
    control("outside").at(kTopRight, {20, 0});
    control("low").at(kBottom);
    control("first");
    // Both controls are 80 wide and their centres lie 60 apart, which leaves 20 shared.
    control("second").at(kCentre, {60, 0});
    ui.heading("Far too long").width(40).at(kMiddleLeft);
    ui.text("Small print", 12).at(kMiddleRight);
    // A child 90 high in a column of 50 cannot fit.
    ui.column().named("crammed").size(100, 50).at(kBottomLeft).stack().height(90);

    const std::string faults = layoutFaults(ui.node());
    for (const char* fault :
         {"tiny is too small", "outside is cut off", "low is in the banner", "first overlaps second",
          "\"Far too long\" needs", "\"Small print\" is too small", "crammed cannot hold"}) {
        EXPECT_THAT(faults, HasSubstr(fault));
    }
}

} // namespace
} // namespace drovana
