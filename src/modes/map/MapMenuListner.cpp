/*
 * Links the level map to the menus: while enabled it listens to the map, and it opens the versus
 * screen when the token arrives.
 */
#include "modes/map/MapMenuListner.h"

#include "core/DataHandler.h"
#include "menus/HandOver.h"
#include "menus/ScreenNames.h"
#include "modes/map/LevelMap.h"
#include "platform/Log.h"

namespace drovana {

void MapMenuListner::onEnable() {
    map->LevelSelected.subscribe(*this, &MapMenuListner::OnLevelSelected);
    map->LevelReached.subscribe(*this, &MapMenuListner::OnLevelReached);
}

void MapMenuListner::onDisable() {
    // The map can be gone before this screen is disabled, and then there is nothing to unsubscribe
    // from.
    if (!map) return;
    map->LevelSelected.unsubscribe(*this);
    map->LevelReached.unsubscribe(*this);
}

void MapMenuListner::OnLevelSelected(int number) {
    if (map->isConfirmationEnabled) SelectedLevelNumber = number;
}

void MapMenuListner::OnLevelReached(int number) {
    Log::info("Level {} reached.", number);
    DataHandler::instance->MapLevelNo = number;
    handOver(*this, screens::kVersus);
}

void MapMenuListner::backButton() {
    handOver(*this, DataHandler::instance->Menu_Main);
}

} // namespace drovana
