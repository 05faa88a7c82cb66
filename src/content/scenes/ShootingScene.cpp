#include <cmath>

#include "content/Sounds.h"
#include "content/arena/Court.h"
#include "content/arena/Effects.h"
#include "content/arena/Props.h"
#include "content/arena/Scenery.h"
#include "content/arena/Solids.h"
#include "content/arena/TeamFlags.h"
#include "content/kit/Theme.h"
#include "content/people/Athlete.h"
#include "content/people/Looks.h"
#include "content/scenes/Scenes.h"
#include "content/screens/shooting/ShootingScreens.h"
#include "core/DataHandler.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "match/SMB.h"
#include "match/Tags.h"
#include "shooting/Aim.h"
#include "shooting/Ball_Shooting.h"
#include "shooting/FakeBall_Shooting.h"
#include "shooting/Hud_Shooting.h"
#include "shooting/LookAt.h"
#include "shooting/Manager_Shooting.h"
#include "shooting/Player_Shooting.h"
#include "shooting/Ring_Shooting.h"

namespace drovana {
namespace {

// The basket at +z: looking at it, the meter's push along x goes to the right, as its needle does.
constexpr float kEnd = 1;

// The meter's push is an impulse, so the mass sets how far a shot strays. With this one a ball from either
// end of the scoring window lands on the rim, and one from further out glances off or passes by.
constexpr float kBallMass = 2.7F;
constexpr float kBallSpin = 9; // radians a second

// The shooter's camera looks up the court at the shot's arc, which would leave the flags hung from the roof
// cut by the top of the picture. They hang this much higher here, clear of it and still under the roof.
constexpr float kRoofFlagsRaise = 3.5F; // metres

// The same from every spot, so that a shot strays alike from all of them.
constexpr float kFlightTime = 1.15F; // seconds
constexpr float kShotLength = 6.2F;

const vec3 kRelease{0.02F, 2.05F, 0.33F}; // in the shooter's space
const vec3 kTouchDown = court::ringCentre(kEnd) + vec3(0, 0.24F, -0.03F);

// `bearing` is in degrees round the ring, and positive to the left of the lane.
Node& addSpot(float bearing) {
    const quat facing = rotationAbout(kUp, bearing);
    Node& spot = createNode("Spot");
    spot.local = {withY(court::ringCentre(kEnd), 0) - facing * kForward * kShotLength, facing};
    return spot;
}

// What lands the ball in the ring, against the air's drag, when the meter adds the middle of its window.
vec3 impulseFrom(const Node& spot, const Body& ball) {
    constexpr float kDeadOn = aim::valueOf((aim::kScoring.from + aim::kScoring.to) / 2);
    const vec3 terminalVelocity = -kUp * PhysicsWorld::kGravity / ball.drag;
    const float carry = (1 - std::exp(-ball.drag * kFlightTime)) / ball.drag; // seconds
    const vec3 way = kTouchDown - spot.toWorld(kRelease);
    const vec3 launch = terminalVelocity + (way - terminalVelocity * kFlightTime) / carry;
    return launch * ball.mass - kDeadOn * kRight;
}

Player_Shooting& addShooter() {
    Node& node = createNode("Shooter");
    auto& shooter = node.add<Player_Shooting>();
    shooter.position_1 = addSpot(0);
    shooter.position_2 = addSpot(32);
    shooter.position_3 = addSpot(-24);
    shooter.nodeBall = node.addChild("BallNode");
    shooter.nodeBall->local.position = {0, 1, 0.5F};

    Animator& animator =
        addAthlete(node, {.kit = DataHandler::instance->playerKit, .number = kShirtNumbers[0]}).animator;
    animator.bindEvent(athlete::kThrow, Player_Shooting::_EventThrow);
    animator.onStateExit = [&animator] { SMB::onStateExit(animator); };

    Node& dribbleBall = node.addChild("FakeBall");
    addBallModel(dribbleBall);
    shooter.fake = dribbleBall.add<FakeBall_Shooting>();
    shooter.fake->dibbleSpeed = athlete::kDribbleSpeed;
    return shooter;
}

Ball_Shooting& addBall(const Player_Shooting& shooter) {
    Node& node = createNode("Ball").setTag(tags::kBall);
    addBallModel(node);
    addBallTrail(node);
    addBallBody(node);
    Body& body = *node.get<Body>();
    body.mass = kBallMass;
    body.maxSpin = kBallSpin;

    auto& ball = node.add<Ball_Shooting>();
    ball.throwSpeed1 = impulseFrom(*shooter.position_1, body);
    ball.throwSpeed2 = impulseFrom(*shooter.position_2, body);
    ball.throwSpeed3 = impulseFrom(*shooter.position_3, body);
    return ball;
}

Camera& addLens(Node& node, float fieldOfView) {
    auto& lens = node.add<Camera>();
    lens.fieldOfView = fieldOfView;
    lens.background = theme::kNight;
    return lens;
}

// Behind his right shoulder, with room above for the whole arc.
void addShoulderCamera(Node& shooter) {
    const vec3 place{3.7F, 1.8F, -4.5F};
    const vec3 focus{0.55F, 1.95F, kShotLength};
    Node& node = shooter.addChild("Main Camera").setTag(tags::kMainCamera);
    node.local = {place, rotationFacing(focus - place)};
    addLens(node, 41);
}

// Beside the ring: it sees the ball come from the shooter's hands, and ends on the net.
Node& addSlowCamera(Node& ball) {
    Node& node = createNode("Slow Camera");
    node.setActive(false);
    node.local.position = court::ringCentre(kEnd) + vec3(-4.4F, 1.5F, -1.2F);
    node.add<LookAt>().target = ball;
    addLens(node, 38).priority = 1;
    return node;
}

} // namespace

void buildShootingScene() {
    declareHookOrder<Player_Shooting, Manager_Shooting, Hud_Shooting>();

    auto& game = createNode("Manager").add<Manager_Shooting>();
    game.player = addShooter();
    game.ball = addBall(*game.player);
    game.slowCamera = addSlowCamera(game.ball->node());
    game.hud = buildShootingHud(*game.slowCamera);
    game.ExplosionBolt = DataHandler::instance->ExplosionBolt;
    addShoulderCamera(game.player->node());

    addFloorAndWalls();
    addStanchion(kEnd);
    addBasket(kEnd).add<Ring_Shooting>();
    const Scenery scenery = buildScenery(/*hasVisitors=*/false);
    scenery.followBall(game.ball->node());
    scenery.root->findNamed(kRoofFlags)->local.position.y += kRoofFlagsRaise;
    addCrowdSounds();
}

} // namespace drovana
