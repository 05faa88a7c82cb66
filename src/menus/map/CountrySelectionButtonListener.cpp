/*
 * Fills one country's button and, on a press, passes its code on as the opponent before loading
 * the match.
 */
#include "menus/map/CountrySelectionButtonListener.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "modes/map/LevelSelectionManager.h"
#include "platform/Log.h"

namespace drovana {

void CountrySelectionButtonListener::show(const std::string& code) {
    node().name = caption->text = code;
    flag->sprite = DataHandler::instance->myflag(code);
}

void CountrySelectionButtonListener::OnClick() {
    // The code comes from the node's name, so show has to have run before a press.
    LevelSelectionManager::instance->selectedOponentCountry = node().name;
    Log::info("--->>>> {}", node().name);
    ControllerScript::LoadGamePlayScene();
}

} // namespace drovana
