/*
 * Moves one side's index through a shared list of team names, stores the new name for that side
 * and redraws both logos. The opening pair is only shown; names are stored from the first step on.
 */
#include "menus/team/TeamSelectionManager.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Picture.h"

namespace drovana {

void TeamSelectionManager::onCreate() {
    showLogos();
}

void TeamSelectionManager::selectNextTeam(int team) {
    step(team, 1);
}

void TeamSelectionManager::selectPreviousTeam(int team) {
    step(team, -1);
}

void TeamSelectionManager::step(int team, int direction) {
    const bool isOwn = team == 1;
    const int count = static_cast<int>(arrayOfTeamLogo.size());
    int& index = isOwn ? indexOfTeam1 : indexOfTeam2;
    // Adding count keeps the sum from going negative: with 5 teams, index 0 and direction -1 give
    // 4. The list needs at least two teams, since the sides start at 0 and 1.
    index = (index + direction + count) % count;
    if (indexOfTeam1 == indexOfTeam2) index = (index + direction + count) % count;

    (isOwn ? DataHandler::instance->mySelectedTeam : ControllerScript::team2Name) = arrayOfTeamLogo[index];
    showLogos();
    Node& logo = (isOwn ? team1Logo : team2Logo)->node();
    logo.local.scale = vec3(0);
    scaleTo(logo, vec3(1), {.duration = 0.05F});
}

void TeamSelectionManager::showLogos() {
    team1Logo->sprite = DataHandler::instance->myflag(arrayOfTeamLogo[indexOfTeam1]);
    team2Logo->sprite = DataHandler::instance->myflag(arrayOfTeamLogo[indexOfTeam2]);
}

} // namespace drovana
