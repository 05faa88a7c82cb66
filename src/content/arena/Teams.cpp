#include "content/arena/Teams.h"

#include <array>

#include "content/arena/BodySpacing.h"
#include "content/arena/Props.h"
#include "content/arena/Solids.h"
#include "content/people/Athlete.h"
#include "content/people/Looks.h"
#include "core/DataHandler.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "match/FakeBall.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/SMB.h"
#include "match/Tags.h"

namespace drovana {
namespace {

constexpr int kTeamSize = 5;

struct Member {
    int index; // in the match's roster, which the training line-ups rely on
    vec3 home; // for a team that attacks +z
};

struct TeamDesign {
    const char* tag;
    const char* dunkPointTag;
    float direction; // of attack along z, in the first round
    bool leapsToShoot;
    float speed;                           // each member's `Speed`, until the match sets a carrier's
    int firstShirt;                        // in kShirtNumbers
    std::array<Member, kTeamSize> members; // in scene order
};

// Players who are far from the ball stand at home, so the spots cover the whole court: a carrier always has
// someone ahead to pass to. The first in scene order stands by the centre spot, and is the one whom the
// computer sends after a far ball.
//
// The user steers one man and the computer none, so the computer's side stands where it counts: a centre
// in the lane before its own basket, and a forward close enough to the other to shoot as he catches. Its
// men are quicker too, as a carrier of theirs and a man of theirs who chases one run at 0.4 below `Speed`.
// The user's last man keeps to the wing rather than mind the computer's basket for him.
const TeamDesign kUserTeam{tags::kUserTeam,
                           tags::kUserDunkPoint,
                           1,
                           false,
                           0.8F,
                           0,
                           {{
                               {0, {0.9F, 0, -2.4F}},
                               {1, {-5.4F, 0, 3.2F}},
                               {2, {5.4F, 0, -5.4F}},
                               {3, {-6, 0, -7}},
                               {4, {4.2F, 0, 7.2F}},
                           }}};

const TeamDesign kComputerTeam{tags::kComputerTeam,
                               tags::kComputerDunkPoint,
                               -1,
                               true,
                               2,
                               kTeamSize,
                               {{
                                   {3, {0.9F, 0, -2.4F}},
                                   {0, {-5.4F, 0, 3.2F}},
                                   {1, {1.5F, 0, -7}},
                                   {2, {-2.6F, 0, -9.6F}},
                                   {4, {2.5F, 0, 11}},
                               }}};

constexpr float kPlayerMass = 80;

// Sunk a little, so that its upright side meets a ball on the floor; the lower cap would press it down.
const vec3 kCapsuleCentre{0, 0.85F, 0};

// A forearm and a hand, with a little to spare, so that a block wants timing and a place at the shooter's
// side.
const vec3 kBlockReach{0.32F, 0.38F, 0.32F};

void addBody(Player& player) {
    Node& node = player.node();
    auto& body = node.add<Body>();
    body.mass = kPlayerMass;
    body.isWalker = true;

    player.capsuleCollider =
        node.add<Collider>(CapsuleShape{Player::kCapsuleRadius, Player::kCapsuleHeight}, kCapsuleCentre);
    player.capsuleCollider->layer = layers::kPlayers;

    player.armCollider = node.findNamed(names::kBlockingArm)->add<Collider>(BoxShape{kBlockReach});
    player.armCollider->layer = layers::kPlayers;
    player.armCollider->meets = layers::kBall;
    player.armCollider->setEnabled(false);
}

void addFigure(Player& player, const AthleteDesign& design) {
    const Athlete figure = addAthlete(player.node(), design);
    figure.animator.bindEvent(athlete::kThrow, [&player] { player._EventThrow(); });
    figure.animator.bindEvent(athlete::kDunkThrow, [&player] { player._EventDunkThrow(); });
    figure.animator.bindEvent(athlete::kPass, [&player] { player._EventPass(); });
    figure.animator.bindEvent(athlete::kEndPass, [&player] { player._EventEndPass(); });
    figure.animator.onStateExit = [&animator = figure.animator] { SMB::onStateExit(animator); };
    figure.leap.target = [&player] { return player.dunkTransformation->position(); };
}

void addBallHandling(Player& player) {
    player.nodeAnimationBall = player.node().addChild("BallNode");
    player.nodeAnimationBall->local.position = {0, 1, 0.5F};

    Node& dribbleBall = player.node().addChild("FakeBall");
    addBallModel(dribbleBall);
    player.fake = dribbleBall.add<FakeBall>();
    player.fake->dibbleSpeed = athlete::kDribbleSpeed;
}

Roster addTeam(InGameState& match, Node& parent, const TeamDesign& team, const MaterialPtr& kit) {
    std::array<Ref<Player>, kTeamSize> byIndex;
    for (const Member& member : team.members) {
        Node& node = parent.addChild("Player").setTag(team.tag);
        node.local = {member.home * team.direction, rotationFacing(kForward * team.direction)};

        auto& player = node.add<Player>();
        player.Speed = modes::isPractice() ? 1 : team.speed; // the drills and challenges keep an even pace
        player.inGame = match;
        player.sphere = match.sphere;
        player.dunkTransformation = findWithTag(team.dunkPointTag);
        player.currentPosition = node.position();
        const int shirt = team.firstShirt + member.index;
        addFigure(player, {.kit = kit,
                           .number = kShirtNumbers.at(shirt),
                           .looks = shirt,
                           .leapsToShoot = team.leapsToShoot});
        addBody(player);
        addBallHandling(player);
        byIndex[member.index] = player;
    }
    Roster roster;
    for (const Ref<Player>& player : byIndex) roster.add(player);
    return roster;
}

} // namespace

void addTeams(InGameState& match) {
    match.playerParent = createNode("UserTeam");
    match.players = addTeam(match, *match.playerParent, kUserTeam, DataHandler::instance->playerKit);
    match.opponentParent = createNode("ComputerTeam");
    match.opponents = addTeam(match, *match.opponentParent, kComputerTeam, DataHandler::instance->enemyKit);
    createNode("BodySpacing").add<BodySpacing>(match);
}

} // namespace drovana
