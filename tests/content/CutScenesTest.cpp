#include "core/SceneNames.h"
#include "engine/render/Camera.h"
#include "match/CutManager.h"
#include "support/GameTest.h"

namespace drovana {
namespace {

using CutScenesTest = GameTest;

// A clip or a template that is asked for by a wrong name is only logged.
TEST_F(CutScenesTest, EveryShowTakesTheCameraPlaysWithoutComplaintAndHandsItBack) {
    driver.enterScene(scenes::kArena);
    CutManager& shows = *CutManager::instance;
    ASSERT_TRUE(eventually([&] { return shows.readyMenu->isActive(); }));
    shows.node().setActive(false); // or the match would start, and bring shows of its own
    driver.step();
    const Camera* matchCamera = Camera::main();

    for (const TemplateName& name :
         {shows.entrance, shows.celebration_1, shows.celebration_2, shows.celebration_3, shows.celebration_4,
          shows.cheerleaders, shows.roundUp}) {
        testing::internal::CaptureStderr();
        const Ref<Node> show = instantiate(name);
        driver.step(name == shows.entrance || name == shows.roundUp ? 11 * 60 : 5 * 60);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        ASSERT_TRUE(show) << name;
        EXPECT_EQ(&Camera::main()->node().root(), show.get()) << name;

        show->destroy();
        driver.step();
        EXPECT_EQ(Camera::main(), matchCamera) << name;
    }
}

} // namespace
} // namespace drovana
