/*
 * Checks the life of nodes and components: when hooks run, what destruction and scene loads leave
 * behind, and how searches, space and events behave. Components write a line to a shared journal
 * from their hooks, and a test takes the lines and compares them with the order it expects. Taking
 * empties the journal, so each comparison covers what happened since the one before. The fixture
 * hands the engine a small catalog of two scenes and one object template.
 */
#include <gmock/gmock.h>

#include "engine/scene/PerRun.h"
#include "support/EngineTest.h"

namespace drovana {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
    static inline std::vector<std::string> lines;
    // The lines are static and so shared by all tests in the process; they are registered here
    // with PerRun.
    static inline const PerRun perRun{lines};

    // Hands over the lines and leaves an empty list in one step. Tests also call it just to forget
    // the lines of their preparation.
    static std::vector<std::string> take() { return std::exchange(lines, {}); }
};

class Witness : public Component {
public:
    // The template sets this after it has added the component. If onCreate finds it set, creation
    // has waited for the whole template.
    Ref<Node> wiredLater;

private:
    void note(const char* hook) { Journal::lines.push_back(node().name + " " + hook); }

    void onCreate() override { note(wiredLater ? "create wired" : "create"); }
    void onEnable() override { note("enable"); }
    void onStart() override {
        note("start");
        // A delay of 0 still does not run within the same tick: the line appears in the next one,
        // between frame and animate.
        after(0, [this] { note("delayed"); });
    }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }
    void onAnimate() override { note("animate"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// The number serves to make distinct types, since the order of hooks is declared between component
// types.
template <int kKind>
class Ranked : public Component {
    void onStart() override { Journal::lines.push_back(node().name); }
    void onFrame() override { Journal::lines.push_back(node().name); }
};

// The order of the scenes gives their index: "ranked" is 0 and is what engine.start() opens,
// "empty" is 1. The nodes of "ranked" are made as c, b, a on purpose, against the order that is
// declared for them.
Catalog makeCatalog() {
    Catalog catalog;
    catalog.addScene("ranked", [] {
        createNode("c").add<Ranked<2>>();
        createNode("b").add<Ranked<1>>();
        createNode("a").add<Ranked<0>>();
        declareHookOrder<Ranked<0>, Ranked<1>>();
    });
    catalog.addScene("empty", [] {});
    catalog.addObject("w", [](Node& root) {
        auto& witness = root.add<Witness>();
        Node& hidden = root.addChild("hidden");
        hidden.add<Witness>();
        // Deactivated before the template is finished, so its component gets no hook at all until
        // a test activates the node.
        hidden.setActive(false);
        witness.wiredLater = hidden;
    });
    return catalog;
}

class Scene : public EngineTest {
protected:
    Scene() : EngineTest(makeCatalog()) {}
};

// Creation and enabling happen within instantiate, while the start waits for the first tick. At
// time scale 0 the physics step drops out, but frame, animate and late go on.
TEST_F(Scene, HooksRunInOrderAndOnlyOnceTheTemplateIsWired) {
    const Ref<Node> made = instantiate("w");
    EXPECT_THAT(Journal::take(), ElementsAre("w create wired", "w enable"));
    tick();
    EXPECT_THAT(Journal::take(), ElementsAre("w start", "w physics", "w frame", "w animate", "w late"));
    tick();
    EXPECT_THAT(Journal::take(), ElementsAre("w physics", "w frame", "w delayed", "w animate", "w late"));

    Time::setScale(0);
    tick();
    EXPECT_THAT(Journal::take(), ElementsAre("w frame", "w animate", "w late"));

    made->child(0).setActive(true);
    EXPECT_THAT(Journal::take(), ElementsAre("hidden create", "hidden enable"));
}

// Both starts and frames follow the declared order, and all three starts come before the first
// frame. The type that the declaration leaves out, on node c, comes last.
TEST_F(Scene, TheSceneDeclaresWhoGoesFirst) {
    engine.start();
    tick();
    EXPECT_THAT(Journal::take(), ElementsAre("a", "b", "c", "a", "b", "c"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheTickAndThenEveryHandleIsAbsent) {
    const Ref<Node> made = instantiate("w");
    const Ref<Node> child = made->child(0);
    const Ref<Witness> witness = made->get<Witness>();
    Journal::take();

    made->destroy();
    // After destroy the handles stay valid until the tick ends, and the hooks of that tick still
    // run, the first start among them. The hidden child was never created, so it notes neither
    // disable nor destroy.
    EXPECT_TRUE(made && child && witness);
    tick();
    EXPECT_THAT(Journal::take(), ElementsAre("w start", "w physics", "w frame", "w animate", "w late",
                                             "w disable", "w destroy"));

    // A handle that knew just its slot would now point to the new object and look alive again.
    instantiate("w"); // takes over the slots that the dead objects had
    EXPECT_FALSE(made || child || witness);
    EXPECT_EQ(made, nullptr);
}

TEST_F(Scene, ALoadSparesKeptNodesAndLeavesTheTimeScale) {
    engine.start();
    const Ref<Node> kept = createNode("kept");
    const Ref<Node> lost = createNode("lost");
    // The request is made on the child, yet it is the root above it that has to survive the load.
    kept->addChild("child").keepAcrossScenes();
    Time::setScale(0);

    loadScene("empty");
    // The load waits for the next tick, so the old scene's name still holds here. It then happens
    // even though the time scale is 0.
    EXPECT_EQ(sceneName(), "ranked");
    tick();
    EXPECT_EQ(sceneIndex(), 1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Time::scale(), 0);
}

// The second node gets its tag before the first, so the expected result shows the order of the
// scene and not that of tagging. Once the parent is inactive, its child is found neither by tag
// nor by name, though the child itself was not switched off.
TEST_F(Scene, SearchesSeeActiveNodesInSceneOrder) {
    Node& parent = createNode("parent");
    Node& first = parent.addChild("first");
    Node& second = createNode("second").setTag("Team");
    first.setTag("Team");
    EXPECT_THAT(findAllWithTag("Team"), ElementsAre(Ref(first), Ref(second)));

    parent.setActive(false);
    EXPECT_EQ(findWithTag("Team"), &second);
    EXPECT_EQ(findWithName("first"), nullptr);
}

// Suspension stops more than time scale 0 does: frame hooks stay silent and real time does not
// advance either.
TEST_F(Scene, ASuspendedWorldStandsStill) {
    instantiate("w");
    Journal::take();
    World::current().suspend();
    tick(3);
    EXPECT_THAT(Journal::take(), IsEmpty());
    EXPECT_EQ(Time::realNow(), 0);
}

// Looking along +x, the right hand points to -z, and a turn by 90 degrees brings forward to that
// same -z. Local space undoes the position and then the scale: (5 - 1) / 2 = 2. The blend goes
// halfway in length, from 2 and 4 to 3, as well as in direction.
TEST_F(Scene, SpaceIsLeftHandedAndLocalSpaceIncludesScale) {
    Node& camera = createNode("camera");
    camera.lookAt({1, 0, 0});
    EXPECT_LT(glm::distance(camera.right(), vec3(0, 0, -1)), 1e-5F);
    camera.turn(90);
    EXPECT_LT(glm::distance(camera.forward(), vec3(0, 0, -1)), 1e-5F);

    camera.local = {.position = {0, 0, 1}, .scale = vec3(2)};
    EXPECT_EQ(camera.toLocal({0, 0, 5}), vec3(0, 0, 2));
    EXPECT_LT(glm::distance(sphericalBlend({2, 0, 0}, {0, 0, 4}, 0.5F), 3.0F * glm::normalize(vec3(1, 0, 1))),
              1e-5F);
}

TEST_F(Scene, AnEventSkipsListenersThatLeaveOrDieWhileItIsRaised) {
    Event<> event;
    Tracked first;
    Tracked leaves;
    Tracked joins;
    auto dies = std::make_unique<Tracked>();
    const auto noting = [](const char* line) { return [line] { Journal::lines.emplace_back(line); }; };

    event.subscribe(first, noting("replaced"));
    // A second subscription by the same listener replaces its first, so "replaced" is never noted.
    // While the event is raised, this one removes a listener, adds one and destroys one. None of
    // the three may be called in that round.
    event.subscribe(first, [&] {
        event.unsubscribe(leaves);
        event.subscribe(joins, noting("joined"));
        dies.reset();
    });
    event.subscribe(leaves, noting("left"));
    event.subscribe(*dies, noting("died"));

    event.raise();
    EXPECT_THAT(Journal::take(), IsEmpty());
    // Without this the handler would run again in the second round. The listener that joined is
    // then the last one left.
    event.unsubscribe(first);
    event.raise();
    EXPECT_THAT(Journal::take(), ElementsAre("joined"));
}

} // namespace
} // namespace drovana
