/*
 * Builds three small dialogs for the arena scene: a bare final result, a lost league and half
 * time. In the final result, six pieces each carry a MatchSummaryMenuListener of their own and are
 * told apart by the node names that actAs gives them. The other two dialogs have one listener for
 * the main button, and the half-time tip adds another for itself.
 */
#include "content/screens/results/ResultLayout.h"
#include "content/screens/results/ResultScreens.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "menus/results/HalfTimeMenuListener.h"
#include "menus/results/LostMenuListener.h"
#include "menus/results/MatchSummaryMenuListener.h"
#include "menus/results/SkipMenuListener.h"

namespace drovana {

using namespace theme;

namespace {

// The name is set before the listener is attached, so it is in place from the listener's start. No
// field is filled in, so a changed name here changes which piece the listener takes itself for.
MatchSummaryMenuListener& actAs(Builder piece, std::string name) {
    return piece.named(std::move(name)).attach<MatchSummaryMenuListener>();
}

void buildPlainSummary(Builder ui) {
    const Dialog dialog = ui.dialog("Final result", 720);
    actAs(dialog.titleText, "TournamentSubTitle");
    const Builder teams = dialog.well().asRow().padding(28);
    actAs(teams.flag(180), "WonLogo");
    // Both wordings lie in one stack and take up the same place, so just one of them is meant to
    // be seen at a time.
    const Builder verdict = teams.stack();
    actAs(verdict.title("Beat").color(kGold), "WonOrLost");
    actAs(verdict.title("Drew with"), "MatchDraw");
    actAs(teams.flag(180), "LostLogo");

    // The button is made with an empty action first, because its listener sits on the button
    // itself and cannot be bound before the button exists.
    const Builder leave = dialog.primaryButton(Icon::Home, "Main menu", {}).width(300);
    leave.onClick(ACTION(actAs(leave, "MainMenuButton"), OnClick));
}

void buildLostLeague(Builder ui) {
    auto& menu = ui.attach<LostMenuListener>();
    const Dialog dialog = ui.dialog("League lost");
    dialog.picture(Assets::sprite("menus/league")).height(220).opacity(0.6F);
    dialog.text("The title has gone to another club.");
    dialog.primaryButton(Icon::Home, "Main menu", ACTION(menu, QuitTournament)).width(300);
}

void buildHalfTime(Builder ui) {
    auto& menu = ui.attach<HalfTimeMenuListener>();
    const Dialog dialog = ui.dialog("Half time");
    // The whole card is the button. The cross in its corner is a mere picture without an action.
    const Builder tip = dialog.card().asRow().named("btnSkip").height(200);
    tip.picture(Assets::sprite("menus/coach")).width(150);
    tip.text("Keep the ball moving, and shoot when you are free.").grow().left();
    tip.icon(Icon::Close, 24).floating().at(kTopRight, {-14, 14});
    tip.onClick(ACTION(tip.attach<SkipMenuListener>(), OnClick));
    dialog.primaryButton(Icon::Play, "Play on", ACTION(menu, startMatchButtonClicked)).width(300);
}

} // namespace

void addPlainResultScreens(Catalog& catalog) {
    // The sample is a loss by 9 to 12, which makes the opponent the winning team.
    catalog.addScreen(
        {"Menus/MatchSummaryMenu", buildPlainSummary, scenes::kArena, [] { setSampleResult(9, 12); }});
    catalog.addScreen({"Menus/LostMenu", buildLostLeague, scenes::kArena});
    catalog.addScreen({"Menus/HalfTimeMenu", buildHalfTime, scenes::kArena});
}

} // namespace drovana
