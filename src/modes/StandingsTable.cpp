/*
 * Writes teams into the rows from the top and marks the player's own. It does no sorting, so the
 * caller passes them already ranked.
 */
#include "modes/StandingsTable.h"

#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace drovana {
namespace {

void fill(const StandingsTable::Row& row, const tournamentTeam& team) {
    const DataHandler& hub = *DataHandler::instance;
    row.ownMark->setActive(team.name == hub.mySelectedTeam);
    row.flag->sprite = hub.myflag(team.name);
    row.name->text = team.name;
    row.played->text = toText(team.played());
    row.wins->text = toText(team.win);
    row.draws->text = toText(team.draw);
    row.losses->text = toText(team.lose);
    row.points->text = toText(team.pointss);
}

} // namespace

void StandingsTable::show(std::span<const tournamentTeam> teams) const {
    for (std::size_t place = 0; place < rows.size(); ++place) {
        // With 6 rows and 4 teams, places 4 and 5 are hidden. Teams beyond the last row are not
        // shown.
        rows[place].whole->setActive(place < teams.size());
        if (place < teams.size()) fill(rows[place], teams[place]);
    }
}

} // namespace drovana
