/*
 * Builds the pause menu and the round summary as widget trees, and gives the controller attached
 * to each the parts it has to update later. The controller is attached first, because the button
 * actions and the stored references are bound to that object. The summary makes two matching team
 * cards and copies their handles into the controller's fields for the two sides. Which buttons it
 * gets depends on the match state at the moment of building. Both screens are registered for the
 * arena scene together with a function that fills in the global state they can be shown with.
 */
#include "content/screens/match/MatchMenus.h"

#include "content/kit/Builder.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/GameStatsScript.h"
#include "core/SceneNames.h"
#include "engine/scene/Catalog.h"
#include "match/Modes.h"
#include "menus/match/PauseMenuListener.h"
#include "menus/match/SummaryMenuManager.h"
#include "modes/SimulateAndReviveHandler.h"

namespace drovana {
namespace {

void buildPauseMenu(Builder ui) {
    auto& menu = ui.attach<PauseMenuListener>();
    menu.on = iconSprite(Icon::SoundOn);
    menu.off = iconSprite(Icon::SoundOff);

    Dialog items = ui.dialog("Paused", 480);
    items.primaryButton(Icon::Play, "Resume", ACTION(menu, ResumeButtonClicked));
    menu.restartButton = items.button(Icon::Redo, "Restart", ACTION(menu, RestartButtonClicked));
    // The chain ends in the picture, so musicStatus refers to the 34 by 34 image inside the button
    // and not to the button. The on and off sprites set above are meant for that image.
    menu.musicStatus = items.button(Icon::Music, "Sound", ACTION(menu, MusicStatus)).picture().size(34, 34);
    items.button(Icon::Exit, "End match", ACTION(menu, EndMatchButtonClicked), theme::kRed);
}

struct TeamCard {
    Ref<Picture> flag;
    Ref<Label> name;
    Ref<Label> goals;
    Ref<Picture> stamina;
};

// Name and goals start as empty texts and the stamina bar starts at zero. The returned handles are
// how the summary's controller gets at them to fill them in.
TeamCard buildTeamCard(Builder row, Color color) {
    Builder card = row.card()
                       .asColumn(4)
                       .plate(theme::tinted(theme::darker(color, 0.12F)))
                       .height(kFit)
                       .padding(theme::kPadding);
    TeamCard team;
    team.flag = card.flag(112);
    team.name = card.heading("").width(kFill);
    team.goals = card.title("", 104);

    Builder stamina = card.row(10);
    stamina.icon(Icon::Bolt, 22).color(theme::kGold);
    stamina.caption("STAMINA").color(theme::kWhite);
    // Keeps the slider's filler and drops the slider, so stamina is shown by setting fill
    // directly, as the next line does with 0.
    team.stamina = Ref<Slider>(stamina.bar(theme::kGreen))->filler;
    team.stamina->fill = 0;
    return team;
}

// The handler is attached to the button's own node, and std::ref hands GetRewarded that very node
// instead of a copy. The two video buttons share this one action and differ by the node passed in
// and its name.
void addVideoButton(Builder row, std::string text, const char* name, Color color) {
    const Builder button = row.button(Icon::Video, std::move(text), {}, color).named(name);
    button.onClick(ACTION(button.attach<SimulateAndReviveHandler>(), GetRewarded, std::ref(button.node())));
}

void buildSummary(Builder ui) {
    auto& menu = ui.attach<SummaryMenuManager>();
    Dialog dialog = ui.dialog("Summary", 880);
    ui.canvas(Layer::Screen); // under the offer that it opens
    menu.title = dialog.titleText;
    menu.background = dialog.box;
    menu.content = dialog;

    Builder teams = dialog.row();
    const TeamCard own = buildTeamCard(teams, theme::kOrange);
    teams.title("VS").color(theme::kGold);
    const TeamCard other = buildTeamCard(teams, theme::kBlue);
    // The tuples are assigned by position, so both sides must list flag, name, goals and stamina
    // in the same order. A swap of two fields of the same type would still compile.
    std::tie(menu.flag_team1, menu.name_team1, menu.goals_team1, menu.P_Fill) =
        std::tie(own.flag, own.name, own.goals, own.stamina);
    std::tie(menu.flag_team2, menu.name_team2, menu.goals_team2, menu.O_Fill) =
        std::tie(other.flag, other.name, other.goals, other.stamina);

    Builder buttons = dialog.row();
    // Asked once, while the menu is built. After the last round the row holds just the spacer and
    // Continue.
    if (!SummaryMenuManager::isMatchOver()) {
        addVideoButton(buttons, "Simulate", SimulateAndReviveHandler::kSimulateButton, theme::kPurple);
        addVideoButton(buttons, "Refill stamina", SimulateAndReviveHandler::kRefillButton, theme::kGreen);
    }
    buttons.spacer();
    buttons.primaryButton(Icon::Next, "Continue", ACTION(menu, continueButtonClicked));
}

void sampleQuickMatch() {
    GameModeManager::mode = GameModeManager::GameMode::QUICK_MATCH;
}

// Sets up a story match with CURRENT_ROUND_NUMBER at 2 and a score of 12 to 8.
// DataHandler::instance is dereferenced here, so it must exist before this runs.
void sampleFirstRound() {
    GameModeManager::mode = GameModeManager::GameMode::STORY;
    DataHandler::instance->CURRENT_ROUND_NUMBER = 2;
    DataHandler::instance->mySelectedTeam = "Brazil";
    DataHandler::FillBar = 0.6F;
    DataHandler::Setvalue(1);
    ControllerScript::team2Name = "South Africa";
    GameStatsScript::ownTeamGoals = 12;
    GameStatsScript::otherTeamGoals = 8;
}

} // namespace

void addMatchMenus(Catalog& catalog) {
    catalog.addScreen({"Menu_Pause", buildPauseMenu, scenes::kArena, sampleQuickMatch});
    catalog.addScreen({"Menu_Summary", buildSummary, scenes::kArena, sampleFirstRound});
}

} // namespace drovana
