/*
 * Writes one player's identity and average skill into the card's widgets, taking the team name and
 * flag from the hub.
 */
#include "menus/squad/PlayerCard.h"

#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "menus/squad/Squad.h"

namespace drovana {

void PlayerCard::show(const TeamManagement& player) {
    const DataHandler& hub = *DataHandler::instance;
    // The remainder keeps the index within faces, which must not be empty: with 8 faces, shirt 23
    // gets face 7. A shirt number that cannot be parsed counts as 0.
    face->sprite = faces[static_cast<unsigned>(parseInt(player.ShirtNumber).value_or(0)) % faces.size()];
    flag->sprite = hub.myflag(hub.mySelectedTeam);
    shirtNumber->text = player.ShirtNumber;
    playerName->text = player.PlayerName;
    if (teamName) teamName->text = hub.mySelectedTeam;

    const float percent = squad::averageSkill(player);
    average->text = (roundsAverage ? toText(percent, 0) : toText(percent)) + "%";
    skill->setValue(percent / squad::kFullSkill);
}

} // namespace drovana
