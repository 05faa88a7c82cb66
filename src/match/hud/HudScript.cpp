/*
 * One component serves several nodes and chooses its job by comparing the node's name, so a node
 * that matches none of the strings does nothing.
 */
#include "match/hud/HudScript.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/ui/Label.h"
#include "match/Modes.h"
#include "match/hud/ButtonPanel.h"
#include "platform/Log.h"

namespace drovana {

void HudScript::onStart() {
    // Practice is tested before the names, so there the team labels keep the text they already
    // have.
    if (modes::isPractice()) {
        Log::info("---HUDScript:: !TrainingMode");
    } else if (node().name == "Team1Name") {
        node().get<Label>()->text = ButtonPanel::shortName(DataHandler::instance->mySelectedTeam);
    } else if (node().name == "Team2Name") {
        node().get<Label>()->text = ButtonPanel::shortName(ControllerScript::team2Name);
    }
}

void HudScript::OnClick() {
    if (node().name == "PauseButton") ButtonPanel::pause();
}

} // namespace drovana
