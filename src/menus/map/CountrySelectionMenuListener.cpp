/*
 * Hands the chosen map's country codes to the buttons already in the scene, in order, and removes
 * the buttons left over.
 */
#include "menus/map/CountrySelectionMenuListener.h"

#include "menus/HandOver.h"
#include "menus/ScreenNames.h"
#include "menus/map/CountrySelectionButtonListener.h"
#include "modes/map/LevelSelectionManager.h"
#include "platform/Log.h"

namespace drovana {

void CountrySelectionMenuListener::onCreate() {
    const std::vector<std::string> codes =
        LevelSelectionManager::teamsForContinent(LevelSelectionManager::instance->selectedMapNumber);
    const std::vector<Node*>& buttons = countryButtonsParent->children();
    // With 8 buttons and 6 codes, buttons 0 to 5 are filled, and 6 and 7 are destroyed.
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (index < codes.size()) {
            buttons[index]->get<CountrySelectionButtonListener>()->show(codes[index]);
            Log::info("{}", codes[index]);
        } else {
            buttons[index]->destroy();
        }
    }
}

void CountrySelectionMenuListener::backButtonClicked() {
    handOver(*this, screens::kMapSelection);
}

} // namespace drovana
