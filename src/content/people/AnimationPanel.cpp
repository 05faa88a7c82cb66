#include "content/people/AnimationPanel.h"

#include "content/kit/Builder.h"
#include "content/people/Anatomy.h"
#include "content/people/BodyMesh.h"
#include "content/people/PlayClips.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "core/widgets/UI.h"
#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Scene.h"

namespace drovana {
namespace {

constexpr float kActionVariant = 5;
const vec3 kStudio{0, 0, -1000}; // out of sight of whatever else the scene holds

// The clip over and over, as it looks at that pace.
ClipPtr onTheSpot(const ClipPtr& clip, float pace = 0) {
    Clip loop{.name = clip->name, .length = clip->length, .loops = true, .takes = {clip->takes.front()}};
    for (const Clip::Take& take : clip->takes) {
        if (take.pace <= pace) loop.takes.front() = take;
    }
    return std::make_shared<Clip>(std::move(loop));
}

std::vector<Animator::State> sampleStates() {
    const PlayClips& clips = PlayClips::all();
    std::vector<Animator::State> states;
    const auto addVariants = [&](const char* parameter, const std::vector<ClipPtr>& variants) {
        float variant = 0;
        for (const ClipPtr& clip : variants) states.push_back({clip, {{parameter}, {"Blend", variant++}}});
    };
    addVariants("idle", {clips.idle, clips.guard, clips.dribble, clips.holdBall});
    addVariants("walk", {onTheSpot(clips.run, 3), onTheSpot(clips.run, 6), onTheSpot(clips.run, 10),
                         onTheSpot(clips.runDribbling, 6)});
    addVariants("jump", {onTheSpot(clips.jump), onTheSpot(clips.block), onTheSpot(clips.leapingShot),
                         onTheSpot(clips.dunk)});
    states.push_back({onTheSpot(clips.pass), {{"action"}, {"Blend", kActionVariant}}});
    return states;
}

Animator& buildStudio(Node& studio) {
    studio.local.position = kStudio;

    MeshBuilder floor;
    floor.cylinder({0, -0.12F, 0}, vec3(0), 1.1F, 1.1F, 40);
    studio.add<Model>(floor.build(), makeMaterial({.color = theme::kOrange}));

    Node& eye = studio.addChild("Camera");
    eye.local = {{0, 2.1F, -6.6F}, rotationAbout(kRight, 7.5F)};
    auto& camera = eye.add<Camera>();
    camera.priority = 100;
    camera.background = theme::kNavy;

    Node& figure = studio.addChild("Figure");
    figure.turn(145);
    auto& animator = figure.add<Animator>(humanSkeleton(), sampleStates());
    figure.add<Model>(athleteMesh(Looks::ofAthlete(0), 7), DataHandler::instance->playerKit).skin = animator;
    figure.add<BlobShadow>();
    return animator;
}

// The menus' backdrop would cover the studio. Going back loads their scene afresh.
void hideBackdrop() {
    Component* backdrop = findComponentIf([](const Component& component) {
        const auto* canvas = dynamic_cast<const Canvas*>(&component);
        return canvas && canvas->layer == Layer::Backdrop;
    });
    if (backdrop) backdrop->node().setActive(false);
}

void buildPanel(Builder ui) {
    hideBackdrop();
    auto& panel = ui.attach<UI>();
    Builder canvas = ui.canvas(Layer::Screen);
    canvas.roundButton(Icon::Back, {"back", [] { loadScene(scenes::kMenus); }}).at(kTopLeft, {28, 20});

    Builder buttons = canvas.panel("Animations").size(280, kFit).at(kMiddleRight, {-28, 0});
    buttons.button(Icon::User, "Idle", ACTION(panel, idle_change)).width(kFill);
    buttons.button(Icon::Forward, "Walk", ACTION(panel, walk_change)).width(kFill);
    buttons.button(Icon::ArrowUp, "Jump", ACTION(panel, jump_change)).width(kFill);
    buttons.button(Icon::Ball, "Action", ACTION(panel, action_change)).width(kFill);

    panel.anim = buildStudio(ui.node().addChild("Studio"));
    panel.turnon("idle");
}

} // namespace

void addAnimationPanel(Catalog& catalog) {
    catalog.addScreen({"AnimationPanel", buildPanel, scenes::kMenus});
}

} // namespace drovana
