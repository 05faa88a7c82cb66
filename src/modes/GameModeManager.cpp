/*
 * Names the knockout's rounds, counted from 0, and draws its opponents at random into the hub's
 * list. Creating the component loads the stored knockout values.
 */
#include "modes/GameModeManager.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/math/Random.h"
#include "platform/Log.h"

namespace drovana {
namespace {

constexpr int kClubsInTheDraw = 9; // the first of the league's table

} // namespace

std::string GameModeManager::KnockoutMatchTitle(int matchNumber) {
    switch (matchNumber) {
        case 0: return "First Round";
        case 1: return "Semi Final";
        case 2: return "Final";
        default: return "";
    }
}

void GameModeManager::KnockoutRandomTeamSelection() {
    DataHandler& hub = *DataHandler::instance;
    std::vector<std::string>& drawn = hub.knockoutPlayingTeams;
    // Tops up the list, so teams already in it stay. A repeat or the player's own club is drawn
    // again; the loop therefore ends only if enough different clubs can be drawn.
    while (std::ssize(drawn) < hub.knockoutTotalMatches) {
        const std::string& club = ControllerScript::LeagueTeams[Random::integer(0, kClubsInTheDraw)];
        if (club == hub.mySelectedTeam || std::ranges::find(drawn, club) != drawn.end()) continue;
        drawn.push_back(club);
        Log::info("{} drew {}", hub.mySelectedTeam, club);
    }
}

void GameModeManager::onCreate() {
    BasketBallConstants::LoadKnockoutStaticVariablesValue();
}

} // namespace drovana
