/*
 * Checks the small effect components, the singleton base and the collector's pacing against exact
 * times and values. The effect tests share one node with a model and a label: they add a component
 * while the node is inactive, set its fields, call begin and then advance the clock. Results are
 * read from the material's offset, the label's text or the node's scale. The collector tests need
 * no world.
 */
#include "core/GarbageMemoryManager.h"
#include "core/GenericSingletonClass.h"
#include "core/effects/AnimatedTextureUV.h"
#include "core/effects/BannerControl.h"
#include "core/effects/NGUICountingLabelScript.h"
#include "core/effects/UI2DTextTypeWriter.h"
#include "core/effects/UVScrollForCrowd.h"
#include "engine/render/Model.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

class EffectsTest : public EngineTest {
protected:
    // An inactive node holds back the hooks, so a test can set a component's fields before they
    // are read.
    EffectsTest() { node.setActive(false); }

    // Runs the hooks of all that the test has added and wired, and the first frame.
    void begin() {
        node.setActive(true);
        tick();
    }

    vec2 offset() const { return model.material->textureOffset; }

    // Must stay ahead of model and label, whose initialisers add to it.
    Node& node = createNode("Effect");
    Model& model = node.add<Model>(nullptr, makeMaterial());
    Label& label = node.add<Label>();
};

TEST_F(EffectsTest, ASheetShowsEachCellInTurnAndPlaysAgainWhenShownAgain) {
    auto& sheet = node.add<AnimatedTextureUV>();
    sheet.totalCells = 5;
    sheet.playOnAwake = true;
    for (int showing = 0; showing < 2; ++showing) {
        begin();
        // Moves off the frame boundary, so that the steps of 0.1 land inside a cell and not on its
        // edge.
        tickFor(0.03F);
        for (const vec2 cell :
             {vec2(0, 0.75), vec2(0.25, 0.75), vec2(0.5, 0.75), vec2(0.75, 0.75), vec2(0, 0.5)}) {
            EXPECT_EQ(offset(), cell);
            // After the fifth cell the clock stands still, so the node is hidden while that cell
            // is showing.
            if (cell.y > 0.5F) tickFor(0.1F);
        }
        node.setActive(false);
    }
}

TEST_F(EffectsTest, ALoopingSheetWithNoCellsShowsNothing) {
    auto& sheet = node.add<AnimatedTextureUV>();
    sheet.totalCells = 0;
    sheet.loop = sheet.playOnAwake = true;
    begin();
    EXPECT_FALSE(model.isEnabled());
}

TEST_F(EffectsTest, TheCrowdLoopsThroughItsSpritesRowByRow) {
    auto& crowd = node.add<UVScrollForCrowd>();
    crowd.spriteSheetMaterial = model.material;
    // Three sprites on a grid of 2 by 4 leave tiles over: the third starts the second row at (0,
    // 0.5), and the next step returns to (0, 0.75).
    crowd.spriteCount = 3;
    crowd.uvAnimationTileX = 2;
    crowd.uvAnimationTileY = 4;
    begin();
    tickFor(0.5F);
    for (const vec2 cell : {vec2(0, 0.75), vec2(0.5, 0.75), vec2(0, 0.5), vec2(0, 0.75)}) {
        EXPECT_EQ(offset(), cell);
        tickFor(1);
    }
}

TEST_F(EffectsTest, ABoardRestsOnEachPartAndComesRoundToTheFirst) {
    node.add<BannerControl>();
    begin();
    tickFor(8.5F);
    for (const float part : {0.0F, 0.25F, 0.5F, 0.75F, 0.0F}) {
        EXPECT_EQ(offset().y, part);
        tickFor(1.75F);
        EXPECT_NEAR(offset().y, part + 0.125F, 0.02F);
        // Together with the 1.75 above this makes 12.5 seconds a part. The check at 1.75 catches
        // the board halfway through its slide of 0.25.
        tickFor(10.75F);
    }
}

TEST_F(EffectsTest, TheTypewriterTypesWholeCharactersWhilePausedAndSurvivesBeingHidden) {
    Node& button = node.addChild("Continue");
    // The é takes two bytes in UTF-8, so three typed characters are four bytes, and cutting by
    // bytes would split one.
    label.text = "Olé, olé";
    node.add<UI2DTextTypeWriter>().ConitnueButton = button;
    // With the scale at zero, typing can advance on unscaled time alone.
    Time::setScale(0);
    begin();
    tickFor(0.15F);
    EXPECT_EQ(label.text, "Olé");

    // The label holds just "Olé" at this point, so the full line has to be kept somewhere other
    // than in the label.
    node.setActive(false);
    begin();
    tickFor(1.3F);
    EXPECT_EQ(label.text, "Olé, olé");
    EXPECT_FALSE(button.isActive());
    tickFor(0.3F);
    EXPECT_TRUE(button.isActive());
}

TEST_F(EffectsTest, ACounterBouncesOnceOnArriving) {
    auto& counter = node.add<NGUICountingLabelScript>();
    counter.endingValue = 3;
    counter.endingAnimation = true;
    begin();
    EXPECT_EQ(label.text, "1");
    tick(2);
    EXPECT_EQ(node.local.scale, vec3(2));
    tickFor(1.1F);
    EXPECT_EQ(label.text, "3");
    EXPECT_EQ(node.local.scale, vec3(1));
}

class Referee : public GenericSingletonClass<Referee> {};
using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsMadeOnFirstUseAndOutlivesASecondCopy) {
    const Ref<Referee> first = Referee::Instance();
    // The newcomer is the one to go: its Ref is empty after the tick, while the first stays the
    // instance.
    const Ref<Referee> second = createNode("Impostor").add<Referee>();
    tick();
    ASSERT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(first->node().name, "Referee");
    EXPECT_EQ(&Referee::Instance(), first.get());
}

TEST_F(SingletonTest, SurvivesBeingFoundBeforeItsCreationHook) {
    Ref<Referee> only;
    World::current().construct([&] {
        only = createNode("Only").add<Referee>();
        // Asks for the instance while the hook of the existing one is still pending. Making
        // another here would leave two, and the one in the scene could be removed.
        Referee::Instance();
    });
    tick();
    EXPECT_TRUE(only);
}

TEST(GarbageMemoryManagerTest, CollectsAgainAfterEightMegabytesOfGrowthAndAtOnceAboveTheHighWater) {
    using enum GarbageMemoryManager::Collection;
    GarbageMemoryManager manager;
    // The order matters, since pace remembers earlier readings. The drop to 40 lowers the
    // baseline, so 47 is 7 above it and 48 reaches 8. At 128 growth still gives an incremental
    // collection, while 129 forces a full one after a single megabyte.
    const std::pair<std::int64_t, GarbageMemoryManager::Collection> frames[]{
        {50, Incremental},  {40, None},  {47, None}, {48, Incremental},
        {128, Incremental}, {129, Full}, {100, None}};
    for (const auto& [megabytes, collection] : frames)
        EXPECT_EQ(manager.pace(megabytes << 20), collection) << megabytes;
}

TEST(GarbageMemoryManagerTest, EachRequestMaySpendTheWholeTimeSlice) {
    // Collecting a game's heap takes in the order of a millisecond, which one frame's request is to pay for.
    EXPECT_GE(GarbageMemoryManager::kBudgetPerFrame, 1'000'000);
}

} // namespace
} // namespace drovana
