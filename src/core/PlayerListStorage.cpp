/*
 * Passes the squad to the list-file functions under one fixed name. DataHandler::instance must
 * exist before plistLoad(), which fills its list.
 */
#include "core/PlayerListStorage.h"

#include "core/DataHandler.h"
#include "core/save/ListFile.h"

namespace drovana {
namespace {

constexpr std::string_view kSquadFile = "PlayerListInfo.dat";

} // namespace

void PlayerListStorage::plistSave(const std::vector<TeamManagement>& playerList) {
    saveList(kSquadFile, playerList);
}

void PlayerListStorage::plistLoad() {
    loadList(kSquadFile, DataHandler::instance->teamPlayerList);
}

} // namespace drovana
