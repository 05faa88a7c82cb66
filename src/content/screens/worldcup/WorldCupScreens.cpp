/*
 * Registers the World Cup screens and builds the match summary and the three dialogs; the group
 * stage and the bracket have builders of their own. Builders attach a rule component, then give it
 * the labels and buttons it works with. The dialogs share one layout and differ in title, button
 * and emblem. Sample functions fill the shared hub with a plausible run, which the summary reads
 * while it is being built, so a sample has to be in place before its screen.
 */
#include "content/screens/worldcup/WorldCupScreens.h"

#include "content/screens/results/ResultLayout.h"
#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "engine/text/Format.h"
#include "menus/ScreenNames.h"
#include "menus/home/EnterMode.h"
#include "modes/worldcup/wcEndMatchSummary.h"
#include "modes/worldcup/wcFinalDialogue.h"
#include "modes/worldcup/wcGroupStage.h"
#include "modes/worldcup/wcLooseAlert.h"
#include "modes/worldcup/wcLossMenuListener.h"

namespace drovana {

using namespace theme;

namespace {

// Of the match that is about to be booked.
std::string occasion() {
    // While the groups last, a wcMatchNumber of 1 gives "group match 2". In the knock-out rounds
    // the index stops at 2, since the counter can reach 3 after the final and at() would throw.
    constexpr std::array kRounds{"quarter-final", "semi-final", "final"};
    if (!worldcup::areGroupsOver()) return "World cup: group match " + toText(hub().wcMatchNumber + 1);
    return std::string("World cup: ") + kRounds.at(std::min(hub().wcknockoutMatch, 2));
}

void buildMatchSummary(Builder ui) {
    auto& summary = ui.attach<wcEndMatchSummary>();
    const ResultLayout layout = buildResultLayout(ui, summary, occasion());
    summary.goalsLabel = layout.versus;
    // The note is decided once, at building, so the result has to be recorded by then. It is shown
    // for a draw in the knock-out rounds and not for one in a group.
    if (worldcup::areGroupsOver() && MatchResult::last().isDraw())
        Ref<Label>(layout.note.hidden(false))->text = "A draw takes you through.";

    layout.buttons.button(Icon::Home, "Quit", ACTION(summary, QuitMatchButtonClicked));
    layout.buttons.button(Icon::Redo, "Restart", ACTION(summary, restartButtonClicked));
    layout.buttons.spacer();
    summary.nextMatchButton =
        layout.buttons.primaryButton(Icon::Play, "Continue", ACTION(summary, nextMatchButtonClicked));
}

// Answers the place for its emblem.
Builder buildDialog(Builder ui, WorldCupDialog& rules, std::string title, Icon okIcon, std::string okText) {
    const Dialog dialog = ui.dialog(std::move(title), 640);
    // The emblem's place is made before the description and so comes ahead of it in the dialog. It
    // stays empty until the caller fills it through the returned builder.
    const Builder emblem = dialog.stack().fit();
    rules.descriptionLabel = dialog.heading("", 38).wrapped();
    dialog.primaryButton(okIcon, std::move(okText), ACTION(rules, okButtonClicked)).width(280);
    dialog.close(ACTION(rules, closeButtonClicked));
    rules.alertBoxBody = dialog.box;
    return emblem;
}

void buildPaidRestart(Builder ui) {
    buildDialog(ui, ui.attach<wcLooseAlert>(), "Play it again", Icon::Redo, "Restart").coin(96);
}

void buildElimination(Builder ui) {
    buildDialog(ui, ui.attach<wcLossMenuListener>(), "Eliminated", Icon::Refresh, "Reset")
        .mark(Icon::Frown, kRed, 96);
}

void buildCupResult(Builder ui) {
    const Builder emblem = buildDialog(ui, ui.attach<wcFinalDialogue>(), "The final", Icon::Check, "Collect");
    emblem.picture(Assets::sprite("results/silver_medal")).size(200, 200);
}

// A run that has come this far, with the first team of each group winning most.
void setSampleRun(int groupMatches, int knockoutRounds) {
    constexpr std::array kNames{"BUL", "WAR", "KNC",  "CAV", "GRZ", "CLP", "SPR", "SUN",
                                "PAC", "MVK", "6ERS", "CLT", "LAK", "THD", "WLV"};
    // The mode is entered and the run reset before anything is written, and the user's team is
    // loaded before slot 0 and winningTeam read it.
    enterMode(DataHandler::Mode::QUICK, GameModeManager::GameMode::WORLDCUP);
    BasketBallConstants::wcResetWithoutSceneLoad();
    BasketBallConstants::loadMySelectedTeam();
    for (int slot = 0; slot < BasketBallConstants::kWorldCupRows; ++slot) {
        // Wins fall by one with each place in a group and stop at 0: after 2 matches the first
        // team has 2, the second 1 and the third none. The remaining matches count as losses.
        const int wins = std::max(groupMatches - slot % worldcup::kGroupSize, 0);
        // Slot 0 is the user, so the names are read one behind the slot. Their 15 entries allow
        // for 16 rows at most.
        hub().wcPlayingTeams.emplace_back(slot == 0 ? hub().mySelectedTeam : kNames[slot - 1],
                                          wins * hub().wcMatchWinPoints, slot, false, wins,
                                          groupMatches - wins);
    }
    hub().wcMatchNumber = groupMatches;
    hub().wcknockoutMatch = knockoutRounds;
    ControllerScript::winningTeam = hub().mySelectedTeam;
}

void sampleGroupWin() {
    setSampleRun(1, 0);
    setSampleResult(17, 6);
}

// Three knock-out rounds played is one past the final's index of 2, which marks the cup as
// finished.
void sampleLostFinal() {
    setSampleRun(3, 3);
    setSampleResult(9, 12);
}

} // namespace

void addWorldCupScreens(Catalog& catalog) {
    // The first two samples differ in how far the run has come: two group matches played for the
    // tables, all three and one knock-out round for the bracket.
    catalog.addScreen({"Menu_wcGroupStage", buildGroupStage, scenes::kMenus, [] { setSampleRun(2, 0); }});
    catalog.addScreen({"Menu_wcKnockOuts", buildBracket, scenes::kMenus, [] { setSampleRun(3, 1); }});
    catalog.addScreen({"Menu_wcLossMenu", buildElimination, scenes::kMenus});
    catalog.addScreen({"Menu_wcLooseDialog", buildPaidRestart, scenes::kArena, sampleGroupWin});
    catalog.addScreen({screens::kWorldCupMatchEnd, buildMatchSummary, scenes::kArena, sampleGroupWin});
    catalog.addScreen({screens::kWorldCupResult, buildCupResult, scenes::kArena, sampleLostFinal});
}

} // namespace drovana
