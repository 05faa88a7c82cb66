/*
 * Fills the league screen and hands the player on to the next match. onStart first makes sure that
 * the shared table in DataHandler has rows, and only then shows the progress, the ranking and the
 * next opponent. nextButtonClicked asks nextOpponent again, which finds the same club while the
 * table is unchanged, and marks that club as met before the versus menu opens.
 */
#include "modes/league/TournamentLevelsMenuManager.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "modes/Standings.h"
#include "modes/StandingsTable.h"

namespace drovana {
namespace {

// onStart searches the rows by match number. Nine clubs take 0 to 8, so 10 keeps the player's row
// out of that search.
constexpr int kOwnMatchNumber = 10; // of the player's row, beyond those of the clubs

// A match that is left unfinished uses up its opponent, so the last ones may have to be return matches.
tournamentTeam& nextOpponent() {
    std::vector<tournamentTeam>& teams = DataHandler::tournamentPlayingTeams;
    const auto isOpponent = [](const tournamentTeam& team) { return team.name != hub().mySelectedTeam; };
    const auto isNew = [&](const tournamentTeam& team) {
        return isOpponent(team) && !team.alreadyPlayedWithHost;
    };
    // The table must hold at least one club besides the player's, as the second search is
    // dereferenced without a test.
    const auto opponent = std::ranges::find_if(teams, isNew);
    return opponent != teams.end() ? *opponent : *std::ranges::find_if(teams, isOpponent);
}

} // namespace

void TournamentLevelsMenuManager::onCreate() {
    hub().selectedContinent = "League";
}

void TournamentLevelsMenuManager::onStart() {
    loadtournamentTeams();
    std::vector<tournamentTeam>& teams = DataHandler::tournamentPlayingTeams;
    const int played = hub().tournamentMatchNumber;
    if (const auto due = std::ranges::find(teams, played, &tournamentTeam::matchNumber); due != teams.end())
        due->playing = true;

    matchTitleLabel->text = "MATCH # :" + toText(played);
    seasonProgress->setRange(0, static_cast<float>(hub().tournamentTotalMatches));
    seasonProgress->setValue(static_cast<float>(played));
    tournamentTeamsRankingArray->show(standings::ranked(teams));
    opponentName->text = nextOpponent().name;
    opponentFlag->sprite = hub().myflag(opponentName->text);
}

void TournamentLevelsMenuManager::loadtournamentTeams() {
    BasketBallConstants::LoadtournamentStaticVariablesValue();
    if (DataHandler::tournamentPlayingTeams.empty()) tournamentRandomTeamSelection();
}

void TournamentLevelsMenuManager::tournamentRandomTeamSelection() {
    ControllerScript::Names clubs = reshuffle(ControllerScript::getArrayOfTeams());
    // Without this the player's club could be drawn as well and get two rows of the same name. The
    // names that are left must number at least tournamentTotalMatches.
    std::erase(clubs, hub().mySelectedTeam);

    std::vector<tournamentTeam>& teams = DataHandler::tournamentPlayingTeams;
    teams.emplace_back(hub().mySelectedTeam, 0, kOwnMatchNumber, true);
    for (int match = 0; match < hub().tournamentTotalMatches; ++match)
        teams.emplace_back(clubs[match], 0, match);
}

ControllerScript::Names TournamentLevelsMenuManager::reshuffle(ControllerScript::Names names) {
    // The names come by value, so the caller's list keeps its order. Place i swaps with a place
    // from i up to the last, as the upper bound is exclusive, and the name at the last place can
    // only swap with itself.
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i) std::swap(names[i], names[Random::integer(i, count)]);
    return names;
}

void TournamentLevelsMenuManager::nextButtonClicked() {
    if (hub().tournamentMatchNumber == hub().tournamentTotalMatches)
        return BasketBallConstants::SavetournamentStaticVariablesValue();

    tournamentTeam& opponent = nextOpponent();
    opponent.alreadyPlayedWithHost = true;
    ControllerScript::team2Name = hub().tournamentOppenentTeam = opponent.name;
    MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
    handOver(*this, hub().Menu_Versus);
}

void TournamentLevelsMenuManager::backButtonClicked() {
    MenuManager::state = MenuManager::MenuState::SELECTION_MENU;
    handOver(*this, hub().Menu_ModeSelection);
}

} // namespace drovana
