/*
 * Builds a standings table: a line of column names, then rows of empty cells whose builders are
 * stored in a StandingsTable for it to fill. Names and cells line up because both take their
 * widths from the same multiples of the lettering's size.
 */
#include "content/screens/competitions/Tables.h"

#include "engine/text/Format.h"
#include "modes/StandingsTable.h"

namespace drovana {

using namespace theme;

namespace {

// Widths, in multiples of the lettering's size.
constexpr float kPlaceWidth = 1.05F;
constexpr float kFlagWidth = 1.35F;
// At a lettering size of 30 a figure's column is 48 wide and a flag 40.5.
constexpr float kFigureWidth = 1.6F;

void addColumnNames(Builder table, float size) {
    const Builder line = table.row(12).height(24).padding({14, 0});
    line.caption("#").width(kPlaceWidth * size);
    line.caption("TEAM").grow().left();
    for (const char* name : {"P", "W", "D", "L"}) line.caption(name).width(kFigureWidth * size);
    line.caption("PTS").width(kFigureWidth * size).color(kGold);
}

StandingsTable::Row addRow(Builder table, int place, TableShape shape) {
    const float size = shape.letteringSize;
    const Builder line = table.tableRow().grow();
    // Each call adds a cell to the line, so the order of the assignments below is the order of the
    // columns and must match P, W, D, L, PTS.
    const auto figure = [&] { return line.heading("", size).width(kFigureWidth * size); };
    // Places count from one, so with one prize place only the first row gets the green disc.
    const PanelStyle disc = flat(place <= shape.prizePlaces ? darker(kGreen, 0.15F) : kWell.top, kRound);

    StandingsTable::Row row;
    row.whole = line;
    // Added before the cells, so that the highlight lies behind them.
    row.ownMark = line.stack().named("Own team").floating().plate(kOwnRow).hidden();
    line.heading(toText(place), size * 0.8F).size(kPlaceWidth * size, kPlaceWidth * size).plate(disc);
    row.flag = line.flag(kFlagWidth * size);
    row.name = line.heading("", size).grow().left();
    row.played = figure().color(kMuted);
    row.wins = figure();
    row.draws = figure();
    row.losses = figure();
    row.points = figure().color(kGold);
    return row;
}

} // namespace

StandingsTable& addStandingsTable(Builder parent, TableShape shape) {
    const Builder table = parent.column(shape.letteringSize / 6).named("Table").fill();
    auto& standings = table.attach<StandingsTable>();
    addColumnNames(table, shape.letteringSize);
    // Place 1 is stored at index 0.
    for (int place = 1; place <= shape.rows; ++place) standings.rows.push_back(addRow(table, place, shape));
    return standings;
}

} // namespace drovana
