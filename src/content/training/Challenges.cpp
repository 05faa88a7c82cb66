/*
 * Describes the training ladder as data and registers the floor areas that it names. Each
 * challenge lists its objectives and the starting places of players, opponents and ball, and some
 * also name an area. ladder() puts them in order, and addChallengeCatalogue() turns them into
 * ChallengeMatch components on a node that outlives the scene. addChallengeAreas() separately
 * registers the builders of the lanes and shooting spots. Names link the two halves, so both take
 * them from laneName() and kShootingSpots.
 */
#include "content/training/Challenges.h"

#include <array>

#include "content/training/FloorMarks.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "modes/training/ChallengesSelector.h"

// The user attacks +z. The camera follows the ball and shows some eight units to either side of it, so he
// starts no farther away than that.

namespace drovana {
namespace {

using Marker = ChallengeData::Marker;
using enum ChallengeScript::ChallegeType;

// Lanes go in pairs, 0 and 1 for the first challenge and 2 and 3 for the second. The start is a z,
// and the lanes share one far end.
constexpr std::array<Lane, 4> kLanes{{
    {.start = -6, .halfWidth = 2.2F},
    {.start = -10, .sway = 2, .bends = 1, .halfWidth = 2},
    {.start = -8, .halfWidth = 2.8F},
    {.start = -12, .sway = -1.8F, .bends = 2, .halfWidth = 2.4F},
}};

constexpr const char* kShootingSpots = "Challenges/ShootingSpots";

TemplateName laneName(int lane) {
    return "Challenges/Lane" + toText(lane);
}

vec3 at(float x, float z) {
    return {x, 0, z};
}

Marker ballAt(float x, float z) {
    return {{x, 1, z}};
}

// Within reach of an opponent who stands there, so that he starts with it.
Marker ballInHandsAt(float x, float z) {
    // The ball lies 0.35 nearer to -z than the opponent, so an opponent at z 7 has it at 6.65.
    return ballAt(x, z - 0.35F);
}

// Uses two neighbouring lanes, one for each objective, so firstLane can be 2 at most. Player, ball
// and area are added in the same pass, which keeps their entries in step.
ChallengeData laneRun(int number, const char* objective, int firstLane, std::vector<Marker> defender) {
    ChallengeData data{number, DUNK, {objective, "Again, round the bends"}};
    data.opponentPos = std::move(defender);
    for (const int lane : {firstLane, firstLane + 1}) {
        data.playerPos.push_back({kLanes.at(lane).runnerSpot()});
        data.ballPos.push_back({kLanes.at(lane).ballSpot()});
        data.area.push_back(laneName(lane));
    }
    return data;
}

ChallengeData pickpocket() {
    return {
        .challengeNo = 2,
        .challengeType = STEAL,
        .objectives = {"Run into the ball to steal it, then keep it for 4 seconds", "Again, from the side"},
        .playerPos = {{at(0, -1)}, {at(-2, 1)}},
        .opponentPos = {{at(0, 7)}, {at(4, 6)}},
        .ballPos = {ballInHandsAt(0, 7), ballInHandsAt(4, 6)}};
}

// In the two passing challenges the ball lies at least 7 from both players, since the pass button appears
// only after a second without it.
ChallengeData giveAndShoot() {
    // An outer entry is one attempt, and the places inside it belong to the user and his teammate.
    // In the first attempt the ball is 7.2 from the user and about 7.6 from the teammate, which
    // meets the minimum of 7 while the user stays within the camera's eight.
    return {.challengeNo = 3,
            .challengeType = PASSANDSHOOT,
            .objectives = {"Fetch the ball, pass to your teammate, then shoot", "Again, past a defender"},
            .playerPos = {{at(0, -7.2F), at(4, 6.5F)}, {at(1, -10.2F), at(-4, 3.5F)}},
            .opponentPos = {{at(4, 11)}},
            .ballPos = {ballAt(0, 0), ballAt(1, -3)}};
}

ChallengeData giveAndDunk() {
    return {.challengeNo = 4,
            .challengeType = PASSANDDUNK,
            .objectives = {"Fetch the ball, pass to your teammate, then dunk", "Again, from deep"},
            .playerPos = {{at(-1, -10.2F), at(4, 3)}, {at(2, -13.2F), at(-3, 0)}},
            .opponentPos = {{at(-3, 11)}},
            .ballPos = {ballAt(-1, -3), ballAt(2, -6)}};
}

ChallengeData stealAndShoot() {
    return {.challengeNo = 5,
            .challengeType = STEALANDSHOOT,
            .objectives = {"Steal the ball, keep it for 3 seconds, then shoot", "Again, from the side"},
            .playerPos = {{at(2, -1)}, {at(5, 3)}},
            .opponentPos = {{at(-2, 6)}},
            .ballPos = {ballInHandsAt(-2, 6), ballInHandsAt(-2, 6)}};
}

// The second attempt starts the user at z 8, beyond the ball at 5.65, so he has to turn back for
// it before he attacks.
ChallengeData stealAndDunk() {
    return {.challengeNo = 6,
            .challengeType = STEALANDDUNK,
            .objectives = {"Chase the ball down, keep it for 3 seconds, then dunk", "Again, from behind"},
            .playerPos = {{at(-3, 3)}, {at(0, 8)}},
            .opponentPos = {{at(3, 6)}},
            .ballPos = {ballInHandsAt(3, 6), ballInHandsAt(3, 6)}};
}

ChallengeData roundTheKey() {
    return {.challengeNo = 7,
            .challengeType = SHOOTING,
            .objectives = {"Score from each of the four marked spots"},
            .playerPos = {{at(0, 1.5F)}},
            .ballPos = {ballAt(0, 4)},
            .area = {kShootingSpots}};
}

ChallengeData twoOnTwo() {
    return {.challengeNo = 8,
            .challengeType = SCORE,
            .objectives = {"Two on two: score 2 baskets, any way you like"},
            .playerPos = {{at(0, -8), at(5, -2)}},
            .opponentPos = {{at(-1, 3), at(2, 7)}},
            .ballPos = {ballAt(0, -6)}};
}

// Everyone starts at his home spot.
ChallengeData threeOnThree() {
    return {.challengeNo = 9,
            .challengeType = SCORE,
            .objectives = {"Three on three: score 5 baskets to finish the ladder"},
            .ballPos = {ballAt(0.5F, -4.5F)}};
}

// The position in this list equals the challenge's number, from 0 to 9. A challenge that is moved
// or inserted needs its number changed to match.
std::vector<ChallengeData> ladder() {
    return {laneRun(0, "Keep inside the red lines, then dunk", 0, {}),
            laneRun(1, "Stay in the lane, sidestep the defender and dunk", 2, {{at(5, 8)}, {at(3, 5)}}),
            pickpocket(),
            giveAndShoot(),
            giveAndDunk(),
            stealAndShoot(),
            stealAndDunk(),
            roundTheKey(),
            twoOnTwo(),
            threeOnThree()};
}

// The number goes up before it is used, so the spots are lettered 1 to 4 in the order of this
// list.
void buildShootingSpots(Node& root) {
    for (int number = 0; const vec3& place : {at(0, 8.6F), at(-3.6F, 8), at(5.6F, 6), at(4, 1.5F)}) {
        addShootingSpot(root, place, ++number);
    }
}

} // namespace

void addChallengeAreas(Catalog& catalog) {
    for (int lane = 0; lane < std::ssize(kLanes); ++lane) {
        // The lane number is captured by value, because the loop variable is gone once the
        // catalogue calls the builder later on.
        catalog.addObject(laneName(lane), [lane](Node& root) { buildLane(root, kLanes.at(lane)); });
    }
    catalog.addObject(kShootingSpots, buildShootingSpots);
}

void addChallengeCatalogue() {
    // A second call ends here, so a return to training does not make the ladder twice.
    if (ChallengesSelector::instance) return;
    Node& node = createNode("Challenges");
    node.keepAcrossScenes();
    auto& selector = node.add<ChallengesSelector>();
    // The temporary list lives until the loop ends, so its entries can be moved out. Adding them
    // in order keeps a match's index equal to its number.
    for (ChallengeData& data : ladder()) {
        selector.challengeMatches.emplace_back(node.add<ChallengeMatch>(std::move(data)));
    }
}

} // namespace drovana
