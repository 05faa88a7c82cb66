/*
 * Describes the running match as one Json object, for reading from outside the game. reportMatch
 * finds the match, walks both rosters into a single list of players, and refers to players
 * elsewhere by their index in that list. Enum values are turned into names through tables, and
 * places into three coordinates.
 */
#include "drive/MatchReport.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "match/CutManager.h"
#include "match/InGameState.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/hud/ScorerTimeHUD.h"

namespace drovana {
namespace {

// Each in the order of its enum.
constexpr std::array kMatchStates{
    "ENTRANCE",         "PLAYING",        "PREPARE_TO_KICK_OFF", "SCORED",   "CELEBRATION", "THROW_IN",
    "THROW_IN_CHASING", "THROW_IN_DOING", "THROW_IN_DONE",       "GAMEOVER", "ROUNDUP",     "OFF"};
constexpr std::array kCutScenes{"OFF",          "CHEERLEADERS", "CELEBRATION1", "CELEBRATION2",
                                "CELEBRATION3", "CELEBRATION4", "ENTRANCE",     "ROUNDUP"};
// The enum's value is the index, so a new state needs its name at the same position here.
constexpr std::array kPlayerStates{"RESTING",         "MOVE_AUTOMATIC",
                                   "MOVE_PLAYER",     "MOVE_PLAYER_TO_BALL",
                                   "BACK_TO_INITIAL", "PREPARE_TO_KICK_OFF",
                                   "GO_ORIGIN",       "CONTROLLING",
                                   "PASSING",         "SHOOTING",
                                   "ONE_STEP_BACK",   "STOLE_BALL",
                                   "OPONENT_ATTACK",  "PICK_BALL",
                                   "THROW_IN",        "THROW_INIT",
                                   "WAIT_FOR_PASS",   "WAITING_TO_STOLE_BALL"};

Json placeOf(const Node& node) {
    const vec3 position = node.position();
    return {toJson(position.x), toJson(position.y), toJson(position.z)};
}

Json reportPlayer(const Player& player) {
    return {{"team", player.isOnUserTeam() ? "user" : "computer"},
            {"active", player.node().isActive()},
            {"position", placeOf(player.node())},
            {"state", kPlayerStates[static_cast<int>(player.state)]}};
}

// The floor point where the selection ring shows, or null while it shows nowhere.
Json ringOf(const Sphere& ball) {
    const Node* ring = ball.blobPlayerSelected.get();
    const Camera* camera = Camera::main();
    // A ring can be active and still not show, when the main camera hides it. Without a main
    // camera, being active is enough.
    if (!ring || !ring->isActive() || (camera && camera->hides(*ring))) return nullptr;
    const vec3 position = ring->position();
    // The height is given as 0 whatever the ring's own is, since the point is meant on the floor.
    return {toJson(position.x), toJson(0), toJson(position.z)};
}

} // namespace

Json reportMatch() {
    const auto* match = findWithTag<InGameState>(tags::kMainCamera);
    if (!match) return nullptr;

    const Sphere& ball = *match->sphere;
    Json players = Json::array();
    // Both keep their default value when no player holds the ball or none is controlled.
    Json holder;
    Json controlled;
    for (const Roster* team : {&match->players, &match->opponents}) {
        for (const Player& player : *team) {
            // The size before the player is appended is the index it will get. With five in the
            // first roster, the second player of the other one gets 6.
            if (player.holdsBall()) holder = players.size();
            if (ball.inputPlayer.get() == &player) controlled = players.size();
            players.push_back(reportPlayer(player));
        }
    }
    // Outside a match the result is null, so a reader has to test for that before looking up any
    // of these keys.
    return {{"state", kMatchStates[static_cast<int>(match->state)]},
            {"cutScene", kCutScenes[static_cast<int>(CutManager::instance->state)]},
            {"score", {match->score_local, match->score_visiting}},
            {"minutes", match->scorerTime ? match->scorerTime->minutes : 0},
            {"ball", placeOf(ball.node())},
            {"holder", holder},
            {"controlled", controlled},
            {"ring", ringOf(ball)},
            {"target", placeOf(*match->players.first()->dunkTransformation)},
            {"players", players}};
}

} // namespace drovana
