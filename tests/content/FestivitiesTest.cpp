#include "content/screens/results/Festivities.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

using FestivitiesTest = EngineTest;

// The training HUD carries confetti in every match, hidden: it must fall only while it shows.
TEST_F(FestivitiesTest, ConfettiFallsOnlyWhileItShows) {
    Node& root = createNode("Result");
    const Builder sky = Builder(root).canvas(Layer::Hud).stack().hidden();
    addConfetti(sky);
    tick();
    const Node& scrap = sky.node().findNamed("Confetti")->child(0);
    const quat hiddenTurn = scrap.local.rotation;

    tick(30);
    EXPECT_EQ(scrap.local.rotation, hiddenTurn);

    sky.node().setActive(true);
    tick(30);
    const quat shownTurn = scrap.local.rotation;
    EXPECT_NE(shownTurn, hiddenTurn);
    tick(30);
    EXPECT_NE(scrap.local.rotation, shownTurn);
}

} // namespace
} // namespace drovana
