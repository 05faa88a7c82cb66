#include <algorithm>

#include "content/kit/Builder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

using ButtonLookTest = EngineTest;

float saturationOf(Color color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

// The rating prompt's orange button is out of use until a star is chosen: it must not read as a brown
// action, and must come back in its own colours.
TEST_F(ButtonLookTest, AButtonOutOfUseTurnsSlateAndComesBackInItsOwnColours) {
    const Builder ui = Builder(createNode("Prompt")).canvas(Layer::Dialog);
    const Builder rate = ui.primaryButton(Icon::Star, "Rate", {});
    Button& button = *rate.node().get<Button>();
    const PanelStyle& face = rate.node().get<Panel>()->style;
    tick();
    const PanelStyle own = face;

    button.interactable = false;
    tick();
    EXPECT_LT(saturationOf(face.top), 0.25F);
    EXPECT_LT(saturationOf(face.bottom), 0.25F);
    EXPECT_EQ(face.radius, own.radius);
    EXPECT_EQ(face.lip, own.lip);

    button.interactable = true;
    tick();
    EXPECT_EQ(face.top, own.top);
    EXPECT_EQ(face.bottom, own.bottom);
    EXPECT_EQ(face.shadowColor, own.shadowColor);
}

} // namespace
} // namespace drovana
