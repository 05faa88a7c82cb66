#include "content/Sounds.h"
#include "content/arena/BallTouch.h"
#include "content/arena/Court.h"
#include "content/arena/Props.h"
#include "content/arena/Scenery.h"
#include "content/arena/Solids.h"
#include "content/arena/Teams.h"
#include "content/cutscenes/CutScenes.h"
#include "content/kit/Theme.h"
#include "content/scenes/Scenes.h"
#include "content/screens/match/MatchHud.h"
#include "content/training/Training.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "match/AnimationController.h"
#include "match/BallDetection.h"
#include "match/Camera_Game.h"
#include "match/CutManager.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Ring.h"
#include "match/Side.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"
#include "modes/training/ChallengeController.h"
#include "modes/training/TrainingMatchSettings.h"
#include "modes/training/TrainingPopUps.h"

namespace drovana {
namespace {

// In the first round the user attacks +z, the left of the screen.
constexpr float kUserEnd = -1;
constexpr float kComputerEnd = 1;

// The lens is narrow, because the camera hangs more than 20 away. It looks at the carrier's feet, so it is
// shifted up to keep the rim and a shot's arc clear of the scoreboard.
constexpr float kLens = 29; // degrees
constexpr float kLensRise = 0.07F;

const vec3 kCameraStart{-18, 12, 0};
const vec3 kTipOff{0, 1, 0};

// Within the lines, beside the basket and on the camera's side of it.
vec3 kickOffSpot(float end) {
    return {-2.6F, 0, end * (court::kHalfLength - 0.2F)};
}

Node& addSpot(std::string name, vec3 position) {
    Node& spot = createNode(std::move(name));
    spot.setPosition(position);
    return spot;
}

Sphere& addBall() {
    Node& ball = addSpot("Ball", kTipOff).setTag(tags::kBall);
    addBallModel(ball);
    auto& sphere = ball.add<Sphere>();
    markWhileLoose(sphere);
    ball.add<BallTouch>(sphere, addBallBody(ball));
    ball.addChild("LookAhead").add<AnimationController>();
    return sphere;
}

InGameState& addCameraAndMatch(Sphere& sphere) {
    Node& node = addSpot("Main Camera", kCameraStart).setTag(tags::kMainCamera);
    node.lookAt(vec3(0));
    auto& lens = node.add<Camera>();
    lens.fieldOfView = kLens;
    lens.rise = kLensRise;
    lens.background = theme::kNight;

    auto& match = node.add<InGameState>();
    match.sphere = sphere;
    auto& camera = node.add<Camera_Game>();
    camera.inGame = match;
    camera.sphere = sphere;
    return match;
}

Node& addGoal(InGameState& match, float end, const char* ringTag, const char* dunkPointTag) {
    Node& node = addBasket(end).setTag(ringTag);
    auto& ring = node.add<Ring>();
    ring.inGame = match;
    ring.sphere = match.sphere;
    addSpot(dunkPointTag, node.position()).setTag(dunkPointTag);
    return node;
}

// They start switched off, and only a real match switches them on: training has no throw-ins.
Node& addLineTriggers() {
    Node& lines = createNode("Triggers");
    lines.setActive(false);
    for (const float side : {-1.0F, 1.0F}) {
        Collider& sideLine = addBeyondSideLine(lines, "Sideline_Trigger", side);
        sideLine.isTrigger = true;
        sideLine.node().add<Side>();

        Collider& baseline = addBeyondBaseline(lines, names::kBaselineTrigger, side);
        baseline.isTrigger = true;
        baseline.meets = layers::kBall;
        baseline.node().add<BallDetection>();
    }
    return lines;
}

// In training it keeps the ball in, and catches a player who steps out.
Node& addTrainingWall() {
    Node& wall = createNode("TrainingWall");
    wall.setActive(false);
    for (const float side : {-1.0F, 1.0F}) {
        addBeyondSideLine(wall, names::kOutOfBounds, side);
        addBeyondBaseline(wall, names::kOutOfBounds, side);
    }
    return wall;
}

void addCourt(InGameState& match) {
    addFloorAndWalls();
    match.playerBucket = addGoal(match, kUserEnd, tags::kUserRing, tags::kComputerDunkPoint);
    match.opponentBucket = addGoal(match, kComputerEnd, tags::kComputerRing, tags::kUserDunkPoint);
    match.throwPlayer = addSpot("throwPlayer", kickOffSpot(kUserEnd));
    match.throwOponent = addSpot("throwOponent", kickOffSpot(kComputerEnd));
    match.center = addSpot("center", kTipOff);
    match.triggersParenet = addLineTriggers();
    match.trainingWall = addTrainingWall();
    match.challengeWall = createNode("ChallengeWall");
}

void addMarker(const InGameState& match) {
    Node& marker = addSpot("Marker", withY(match.players[0]->node().position(), 0.1F));
    addSelectionRing(marker.setTag(tags::kSelectionMarker));
}

} // namespace

void buildArenaScene() {
    declareHookOrder<Sphere, TrainingMatchSettings, InGameState, TrainingPopUps, ChallengeController, Player,
                     HudManager, CutManager>();

    Sphere& sphere = addBall();
    InGameState& match = addCameraAndMatch(sphere);
    addCourt(match);
    addTeams(match);
    addMarker(match);
    // Practice has no visiting nation, so the stands show the user's flags on both sides.
    buildScenery(/*hasVisitors=*/!modes::isPractice()).followBall(sphere.node());
    addCrowdSounds();

    auto& shows = createNode("CutManager").add<CutManager>();
    shows.inGame = match;
    dressCutScenes(shows);
    addTraining(match, buildMatchHud(match, shows));
}

} // namespace drovana
