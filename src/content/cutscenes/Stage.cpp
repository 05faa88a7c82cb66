/*
 * Builds the contents of a cut-scene as children of one root node. Figures share one recipe of
 * clip player, skinned model and shadow; players then get a Performer, which the caller scripts
 * through the returned reference, while dancers are posed directly. Scorer and teammates are
 * chosen from the CutManager's current state, so its instance and inGame must be set before they
 * are added. Particles and the camera are separate nodes beside the cast.
 */
#include "content/cutscenes/Stage.h"

#include "content/arena/Props.h"
#include "content/cutscenes/PropBall.h"
#include "content/kit/Theme.h"
#include "content/people/Anatomy.h"
#include "content/people/BodyMesh.h"
#include "content/people/ShowClips.h"
#include "core/effects/DancingGirlsManager.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/scene/Node.h"
#include "match/CutManager.h"
#include "match/InGameState.h"
#include "match/Tags.h"

namespace drovana {
namespace {

constexpr int kCameraPriority = 10;
const vec3 kDancerScale{0.8F, 0.9F, 0.86F};

// The model is skinned by the clip player on the same node, so whatever moves that node carries
// the mesh and shadow with it.
ClipPlayer& addFigure(Node& parent, const std::vector<ClipPtr>& clips, MeshPtr mesh, const MaterialPtr& kit) {
    Node& node = parent.addChild("Figure");
    auto& player = node.add<ClipPlayer>(humanSkeleton(), clips);
    node.add<Model>(std::move(mesh), kit).skin = player;
    node.add<BlobShadow>();
    return player;
}

// Turns a place within the scoring team into an index for kShirtNumbers, where the user's five
// come first: index 2 is member 2 if the user scored, otherwise 5 + 2 = 7.
int scoringMember(int index) {
    return CutManager::instance->inGame->scoredbyPlayer ? index : Stage::kTeamSize + index;
}

void addParticles(Node& parent, vec3 position, Particles::Burst burst) {
    Node& node = parent.addChild("Particles");
    node.local.position = position;
    node.add<Particles>(std::move(burst));
}

} // namespace

Performer& Stage::player(const MaterialPtr& kit, int member, vec2 place, float heading) const {
    ClipPlayer& figure = addFigure(root, athleteShowClips(),
                                   athleteMesh(Looks::ofAthlete(member), kShirtNumbers.at(member)), kit);
    // The Performer sits on the figure's own node because it writes that node's pose.
    return figure.node().add<Performer>(figure, place, heading);
}

Performer& Stage::scorer(vec2 place, float heading) const {
    const CutManager& manager = *CutManager::instance;
    const int member = scoringMember(0);
    const TwoPartMesh meshes = twoPartAthleteMesh(Looks::ofAthlete(member), kShirtNumbers.at(member));
    ClipPlayer& figure = addFigure(root, athleteShowClips(), meshes.dressed, manager.kit);
    // A second model on the same node, driven by the same figure, lets the skin have a material of
    // its own and still move with the clothes.
    figure.node().add<Model>(meshes.skin, manager.body).skin = figure;
    return figure.node().add<Performer>(figure, place, heading);
}

Performer& Stage::teammate(int index, vec2 place, float heading) const {
    return player(CutManager::instance->kit, scoringMember(index), place, heading);
}

Node& Stage::dancers(const MaterialPtr& kit, const std::vector<vec2>& places, float heading) const {
    Node& group = root.addChild("Dancers");
    for (const vec2 place : places) {
        // The count is read before the dancer is added, so looks run 2, 3, 4 and so on within a
        // group, and the same list of places gives the same cast.
        const Looks looks = Looks::ofDancer(static_cast<int>(group.children().size()) + 2);
        Node& dancer = addFigure(group, dancerClips(), dancerMesh(looks), kit).node();
        dancer.local = {{place.x, 0, place.y}, rotationAbout(kUp, heading), kDancerScale};
    }
    return group;
}

void Stage::danceTroupe(const MaterialPtr& kit) const {
    // The first place is the tip. Each pair behind it is 0.9 further back in x and 1.5 further out
    // in z. The manager goes on the group, the dancers' parent.
    dancers(kit,
            {{-1.2F, 0}, {-0.3F, 1.5F}, {-0.3F, -1.5F}, {0.6F, 3}, {0.6F, -3}, {1.5F, 4.5F}, {1.5F, -4.5F}})
        .add<DancingGirlsManager>();
}

void Stage::giveBall(const Performer& dribbler) const {
    Rig& rig = *dribbler.node().get<Rig>();
    // Sockets must exist before PropBall is made, since its constructor looks up the hand by name.
    rig.addSockets();
    // A child of the figure, because PropBall sets a local position measured in the figure's
    // space.
    Node& ball = dribbler.node().addChild("Ball");
    addBallModel(ball);
    ball.add<PropBall>(rig);
}

void Stage::confetti(vec2 place, float radius) const {
    constexpr float kFall = 3; // seconds
    Particles::Burst burst;
    burst.count = 320;
    // Delays reach back one whole fall, so the air is already full when the shot opens: a piece
    // with delay -2 has 2 of its 3 seconds behind it. The period equals the life, which keeps the
    // fall continuous.
    burst.delay = {-kFall, 0};
    burst.life = {kFall};
    burst.size = {0.03F, 0.06F};
    burst.scatter = {radius, 1, radius};
    burst.speed = {0.1F, 0.4F};
    burst.velocity = {0, -1.3F, 0};
    burst.spin = 500;
    burst.period = kFall;
    burst.colors = {Color::hex(0xFFC83D), Color::hex(0xFFFFFF), Color::hex(0xFF7A1A), Color::hex(0x4FD6F7),
                    Color::hex(0xFF62B8)};
    burst.material.blend = Material::Blend::Transparent;
    addParticles(root, {place.x, 4.4F, place.y}, std::move(burst));
}

void Stage::sparkFountain(vec2 place, float start, float seconds) const {
    constexpr float kSparksASecond = 190;
    Particles::Burst burst;
    // The count grows with the duration to keep the rate steady: 2 seconds need 380 sparks, spread
    // over the delays below. The last can outlive the end by up to 1.1 seconds.
    burst.count = static_cast<int>(kSparksASecond * seconds);
    burst.delay = {start, start + seconds};
    burst.life = {0.6F, 1.1F};
    burst.size = {0.03F, 0.05F};
    burst.growth = 0.4F;
    burst.speed = {0.3F, 1.4F};
    burst.velocity = {0, 7.5F, 0};
    burst.drag = 0.5F;
    burst.gravity = 7;
    burst.streak = 0.035F;
    burst.colors = {Color::hex(0xFFD98A), Color::hex(0xFFF6DC), Color::hex(0xFF9C3A)};
    burst.material.blend = Material::Blend::Additive;
    addParticles(root, {place.x, 0.05F, place.y}, std::move(burst));
}

void Stage::film(std::vector<CameraCrew::Shot> shots, std::optional<std::size_t> repeatFrom) const {
    Node& node = root.addChild("Camera");
    auto& camera = node.add<Camera>();
    camera.priority = kCameraPriority;
    camera.background = theme::kNight;
    camera.hiddenTags = {tags::kUserTeam, tags::kComputerTeam, tags::kBall, tags::kSelectionMarker};
    node.add<CameraCrew>(std::move(shots), repeatFrom);
}

} // namespace drovana
