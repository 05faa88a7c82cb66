/*
 * Builds the group stage screen and hands the parts that change to wcGroupStage. The left side
 * holds four tabs and four standings tables, and the right side holds the user's fixtures and
 * three notes about his progress. Tables and notes are stacked in shared places, so the stage
 * needs its references to them to choose what shows. The stage is attached first, because the
 * buttons and both halves of the screen refer to it.
 */
#include "content/screens/competitions/Tables.h"
#include "content/screens/worldcup/WorldCupScreens.h"
#include "modes/StandingsTable.h"
#include "modes/worldcup/wcGroupStage.h"

namespace drovana {

using namespace theme;

namespace {

constexpr TableShape kGroupTable{.rows = worldcup::kGroupSize, .prizePlaces = 2, .letteringSize = 40};

// Tabs, marks and tables all run from A to D, and that shared order is what ties a tab to its
// table. The first child of a tab's node is kept as its mark.
void addGroups(Builder screen, wcGroupStage& stage) {
    const Builder side = screen.column(12).grow();
    const Builder tabs = side.row(12);
    stage.tabMarks = {tabs.tab("Group A", ACTION(stage, groupA)).node().child(0),
                      tabs.tab("Group B", ACTION(stage, groupB)).node().child(0),
                      tabs.tab("Group C", ACTION(stage, groupC)).node().child(0),
                      tabs.tab("Group D", ACTION(stage, groupD)).node().child(0)};

    const Builder panel = side.panel("Group").grow();
    // The panel's own heading row is its first child. It is reused here, so the group's name, the
    // green key and the caption share one line.
    const Builder heading = panel.node().child(0);
    stage.group = heading;
    heading.spacer();
    heading.stack().size(14, 14).plate(flat(kGreen, kRound));
    heading.caption("The best two reach the quarter-finals");

    const Builder tables = panel.stack().grow();
    for (Ref<StandingsTable>* table : {&stage.gA, &stage.gB, &stage.gC, &stage.gD})
        *table = addStandingsTable(tables, kGroupTable);
}

// The frame for the next match floats over the whole line and is made before the flag and name, so
// it takes no room in the row. The "Played" badge is made inside the returned braces, after the
// name, which puts it at the end of the row.
wcGroupStage::Fixture addFixture(Builder list) {
    const Builder line = list.tableRow().grow();
    const Builder next = line.stack().floating().plate(outlined(kOrange, kRow.radius));
    next.badge("Next").at(kMiddleRight, {-18, 0});
    line.caption("vs", 20);
    const Builder flag = line.flag(64);
    const Builder name = line.heading("", 40).grow().left();
    return {flag, name, line.badge("Played", darker(kBlue, 0.35F)).margin({0, 0, 4, 0}), next};
}

Builder addNote(Builder notes, Icon icon, Color color, std::string headline, std::string text) {
    const Builder note = notes.row(16).fill().plate(tinted(darker(color, 0.2F))).padding({20, 12});
    note.icon(icon, 46);
    const Builder words = note.column(4).grow();
    words.heading(std::move(headline), 36).left();
    words.caption(std::move(text)).width(kFill).left().wrapped().color(lighter(color, 0.8F));
    return note;
}

void addOwnMatches(Builder screen, wcGroupStage& stage) {
    const Builder panel = screen.panel("Your matches").width(392);
    const Builder heading = panel.node().child(0);
    heading.spacer();
    stage.matchTitleLabel = heading.heading("", 28).color(kGold);
    // Assigning through the reference fills the stage's own fixtures, one line for each that it
    // holds.
    for (wcGroupStage::Fixture& fixture : stage.fixtures) fixture = addFixture(panel);

    const Builder notes = panel.stack().height(124).margin({0, 6, 0, 0});
    stage.playingNote =
        addNote(notes, Icon::Trophy, kPurple, "Road to the cup", "Two points for a win,\none for a draw.");
    stage.qualifiedNote =
        addNote(notes, Icon::Check, kGreen, "Qualified", "You have reached\nthe last eight.");
    stage.eliminatedNote =
        addNote(notes, Icon::Frown, kRed, "Eliminated", "You finished outside\nthe best two.");
}

} // namespace

void buildGroupStage(Builder ui) {
    auto& stage = ui.attach<wcGroupStage>();
    const Frame screen = ui.screen("World cup");
    screen.back(ACTION(stage, backButtonClicked));
    screen.next("Next", ACTION(stage, nextButtonClicked));
    // The button starts without a caption, and the fixed width keeps the footer steady whatever
    // text the stage gives it.
    stage.resetCounter = screen.footerLeft.button(Icon::Refresh, "", ACTION(stage, resetWorldCup)).width(290);
    addGroups(screen, stage);
    addOwnMatches(screen, stage);
}

} // namespace drovana
