/*
 * Prepares the arena in the practice modes and leaves it alone in others.
 */
#include "modes/training/TrainingMatchSettings.h"

#include "core/DataHandler.h"
#include "core/TeamManagementScript.h"
#include "engine/scene/Scene.h"
#include "match/Modes.h"
#include "match/Tags.h"

namespace drovana {

void TrainingMatchSettings::onStart() {
    if (!modes::isPractice()) return;
    // A challenge that needs opponents must switch them on after this has run.
    for (const Ref<Node>& opponent : findAllWithTag(tags::kComputerTeam)) opponent->setActive(false);
    TeamManagementScript::TrainingModeValues();

    std::string& team = DataHandler::instance->mySelectedTeam;
    // A team chosen earlier is kept.
    if (team.empty()) team = "USA";
}

} // namespace drovana
