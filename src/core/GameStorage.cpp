#include "core/GameStorage.h"

#include "core/DataHandler.h"
#include "core/save/ListFile.h"

namespace drovana {
namespace {

constexpr std::string_view kLeagueFile = "playerInfo.dat";
constexpr std::string_view kGroupsFile = "wcTeamInfo.dat";
constexpr std::string_view kQuarterFinalsFile = "wcSuper8TeamInfo.dat";
constexpr std::string_view kSemiFinalsFile = "wcSFTeamInfo.dat";
constexpr std::string_view kFinalFile = "wcfinalTeamInfo.dat";

} // namespace

void GameStorage::Save(const Teams& tournamentTeams) {
    saveList(kLeagueFile, tournamentTeams);
}

void GameStorage::Load() {
    loadList(kLeagueFile, DataHandler::tournamentPlayingTeams);
}

void GameStorage::wcSave(const Teams& wcTeams) {
    saveList(kGroupsFile, wcTeams);
}

void GameStorage::wcLoad() {
    loadList(kGroupsFile, DataHandler::instance->wcPlayingTeams);
}

void GameStorage::wcS8Save(const Teams& wcSuper8Teams) {
    saveList(kQuarterFinalsFile, wcSuper8Teams);
}

void GameStorage::wcS8Load() {
    loadList(kQuarterFinalsFile, DataHandler::instance->wcKOTeams);
}

void GameStorage::wcS4Save(const Teams& wcSFTeams) {
    saveList(kSemiFinalsFile, wcSFTeams);
}

void GameStorage::wcSFLoad() {
    loadList(kSemiFinalsFile, DataHandler::instance->wcSFTeams);
}

void GameStorage::wcFinalSave(const Teams& wcFinalTeams) {
    saveList(kFinalFile, wcFinalTeams);
}

void GameStorage::wcFinalLoad() {
    loadList(kFinalFile, DataHandler::instance->wcFinalTeams);
}

} // namespace drovana
