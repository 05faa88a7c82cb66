/*
 * Stores the number of the chosen map and moves on to its countries, or returns to the main menu.
 */
#include "menus/map/MapSelectionMenuListener.h"

#include "core/DataHandler.h"
#include "menus/HandOver.h"
#include "menus/ScreenNames.h"
#include "modes/map/LevelSelectionManager.h"

namespace drovana {

void MapSelectionMenuListener::openTeamSelectionMenuForContinent(int continentNumber) {
    // Set before the hand-over, because the country screen reads it in onCreate.
    LevelSelectionManager::instance->selectedMapNumber = continentNumber;
    handOver(*this, screens::kCountrySelection);
}

void MapSelectionMenuListener::backButtonClicked() {
    handOver(*this, DataHandler::instance->Menu_Main);
}

} // namespace drovana
