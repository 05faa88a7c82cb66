/*
 * Builds the ladder of opponents, the end screen of a knockout match and the three-round menu, and
 * enters them in the catalog. Each builder attaches its menu script first, then lays out the
 * widgets and hands the script references to those that depend on the state of the run. The
 * ladder's lists run in parallel, with one entry per opponent in each, so the order in which the
 * columns are built matters. Figures such as match totals and prizes are read from the hub while a
 * screen is built. The sample functions set up a mode, and for the end screen a result, for the
 * builders to read.
 */
#include <array>

#include "content/screens/competitions/CompetitionScreens.h"
#include "content/screens/competitions/RunParts.h"
#include "content/screens/results/Festivities.h"
#include "content/screens/results/ResultLayout.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "menus/ScreenNames.h"
#include "menus/home/EnterMode.h"
#include "modes/knockout/KnockoutLevelsMenuManager.h"
#include "modes/knockout/KnockoutMatchEndMenuManager.h"
#include "modes/knockout/SuddenDeathTournamentScript.h"

namespace drovana {

using namespace theme;

namespace {

// A step is kLowestStep plus kStepRise for each slot before it: slot 0 is 56 high, slot 1 is 83
// and slot 4 is 56 + 4 * 27 = 164.
constexpr float kLowestStep = 56;
constexpr float kStepRise = 27;
constexpr float kStepRadius = 8;

PanelStyle stepIn(Color color) {
    PanelStyle style = tinted(color);
    style.radius = kStepRadius;
    return style;
}

// The player's flag on an arrow that bobs above the parent.
Builder addOwnPin(Builder parent) {
    const Builder pin = parent.column(0).named("Pin").floating().size(72, 76).at(kTop, {0, -82});
    pin.stack().size(68, 54).plate(flat(kOrange, 9)).flag(58, hub().myflag(hub().mySelectedTeam));
    pin.icon(Icon::Down, 22).color(kOrange);
    moveTo(pin.node(), {0, 7, 0},
           {.duration = 0.7F, .ease = Ease::InOutSine, .loop = Tween::Loop::PingPong, .inRealTime = true});
    return pin;
}

// The ladder stores the returned cover in its `locked` list. The three-round menu drops the return
// value, so there the cover can only be reached through the flag, as its child named "Locked".
Builder addCover(Builder parent, float lockSize) {
    constexpr PanelStyle kCover{.top = lighter(kNavy, 0.08F),
                                .bottom = kNavy,
                                .radius = kRadius,
                                .borderWidth = 1.5F,
                                .borderColor = kCard.borderColor};
    const Builder cover = parent.stack().named("Locked").floating().fill().plate(kCover);
    cover.icon(Icon::Lock, lockSize).color(kMuted.withAlpha(0.7F));
    return cover;
}

// A column of the staircase. What is added before the step stands on it.
Builder addStairColumn(Builder stairs) {
    return stairs.column(8).fill().justify(1);
}

// The slot counts from zero and may be one past the last opponent, which is how the summit gets
// the highest step.
Builder addStep(Builder column, int slot, Color color) {
    return column.stack().height(kLowestStep + kStepRise * static_cast<float>(slot)).plate(stepIn(color));
}

// Adds one entry to each of the six lists: flags, names, locked, current, beaten and lostTo. An
// index means the same opponent in all of them only while this is called once per slot, in
// ascending order. The card goes in before the step, so it stands on top of it.
void addOpponent(Builder stairs, SuddenDeathTournamentScript& ladder, int slot) {
    const Builder column = addStairColumn(stairs);
    const Builder card = column.card().height(122).asColumn(2).padding({4, 10, 4, 4});
    ladder.flags.push_back(card.flag(100));
    ladder.names.push_back(card.heading("", 26).width(kFill));
    ladder.locked.push_back(addCover(card, 40));

    // The pin is a child of the outlined frame, so showing or hiding `current` affects the frame
    // and the pin together.
    const Builder current = card.stack().named("Current").floating().fill().plate(outlined(kOrange));
    addOwnPin(current);
    ladder.current.push_back(current);

    const Builder step = addStep(column, slot, darker(kBlue, 0.35F));
    // Each verdict is a face that fills the whole step in its own colour, so one that is shown
    // replaces the blue of the step beneath it.
    const auto addVerdict = [&](Icon icon, Color color) {
        const Builder face = step.stack().fill().plate(stepIn(color));
        face.icon(icon, 22).at(kTopRight, {-12, 18});
        return face;
    };
    ladder.beaten.push_back(addVerdict(Icon::Check, darker(kGreen, 0.15F)));
    ladder.lostTo.push_back(addVerdict(Icon::Close, kRed));
    // Added after both faces, so that the number stays in front of whichever is shown. Slots count
    // from zero and the label from one: slot 0 reads "1".
    step.title(toText(slot + 1), 44).at(kTop, {0, 6});
}

// Opponents use slots 0 to total - 1, so passing the total itself puts this step exactly one rise
// above the last of them. With 5 matches the last opponent stands at 164 and the summit at 191.
void addSummit(Builder stairs) {
    const Builder column = addStairColumn(stairs).grow(1.3F).asColumn(0);
    const Builder trophy = column.stack().height(190);
    addSunburst(trophy, 230, kGold);
    trophy.picture(Assets::sprite("results/trophy"));

    const Builder step =
        addStep(column, hub().suddenDeathTotalMatches, kPurple).asColumn(10).justify(0).padding(12);
    step.heading("American\nchampion", 32);
    step.priceTag(toText(hub().coinsToWinSuddenDeathTournament));
}

// The prize comes from the hub at once, while the message and the count of beaten teams start
// empty and are handed to the script.
void addStateOfRun(Builder panel, SuddenDeathTournamentScript& ladder) {
    panel.picture(Assets::sprite("menus/knockout")).width(110);
    ladder.message = panel.title("", 50).wrapped().left().fill();

    const Builder figures = panel.row(8).size(290, kFill).plate(kWell).padding({8, 4});
    const Builder count = figures.column(2).size(kFill, kFit);
    count.caption("Teams knocked out");
    ladder.totalKOTeamsLabel = count.heading("", 34);
    addPrize(figures, "Each win", hub().coinsToWinSuddenDeathMatch).width(100);
}

// Play and End run both call nextButtonClicked, so the call itself does not tell the script which
// was pressed. It holds a reference to each button.
void buildLadder(Builder ui) {
    auto& ladder = ui.attach<SuddenDeathTournamentScript>();
    const Frame screen = ui.screen("Knockout");
    screen.back(ACTION(ladder, backButtonClicked));
    ladder.playButton = screen.next("Play", ACTION(ladder, nextButtonClicked), Icon::Play);
    ladder.resetButton = screen.next("End run", ACTION(ladder, nextButtonClicked), Icon::Finish);

    const Builder stairs = screen.row(8).named("Stairs").fill();
    for (int slot = 0; slot < hub().suddenDeathTotalMatches; ++slot) addOpponent(stairs, ladder, slot);
    addSummit(stairs);
    // The panel floats over the top left corner, where the staircase is at its lowest and leaves
    // room above the cards.
    addStateOfRun(screen.panel().asRow(12).padding(10).floating().size(780, 100).at(kTopLeft), ladder);
}

// The match number is shown as the hub holds it, without adding one as the league's end screen
// does. It must therefore already count the match just played.
void buildMatchEnd(Builder ui) {
    auto& menu = ui.attach<KnockoutMatchEndMenuManager>();
    const MatchResult result = MatchResult::last();
    const int number = hub().suddenDeathMatchNumber;
    const int total = hub().suddenDeathTotalMatches;
    const ResultLayout layout =
        buildResultLayout(ui, menu, "Knockout: match " + toText(number) + " of " + toText(total));
    // The text is chosen even after a win, when it would be the line about defeat, but the note is
    // hidden then. Only a draw or a loss shows it.
    layout.note.hidden(result.isWin()).node().get<Label>()->text =
        result.isDraw() ? "A draw is enough to go through." : "One defeat ends the run.";

    // A loss ends the run at any match, and the last match ends it whatever the result. A draw
    // before that leaves the next match open.
    const RunButtons buttons =
        addRunButtons(layout.buttons,
                      {ACTION(menu, QuitMatchButtonClicked), ACTION(menu, restartButtonClicked),
                       ACTION(menu, nextMatchButtonClicked)},
                      hub().coinsToRestartSuddenDeathMatch, result.isLoss() || number == total);
    menu.restartMatchButton = buttons.replay;
    menu.nextMatchButton = buttons.next;
}

// There is a colour for three rounds only, and at() throws std::out_of_range if
// knockoutTotalMatches is larger, so a further round needs a further colour.
void buildThreeRounds(Builder ui) {
    constexpr std::array kRoundColors{kBlue, kPurple, kRed};

    auto& menu = ui.attach<KnockoutLevelsMenuManager>();
    const Frame screen = ui.screen("Club knockout");
    screen.back(ACTION(menu, backButtonClicked));
    screen.next("Play", ACTION(menu, nextButtonClicked), Icon::Play);

    const Builder page = screen.column(20).fill();
    menu.matchTitleLabel = page.title("", 80).color(kGold);
    const Builder rounds = page.row(12).height(390);
    menu.menuItemsWidget = rounds;
    for (int round = 0; round < hub().knockoutTotalMatches; ++round) {
        const Builder card = rounds.card().fill().asColumn(18).justify(1).padding(22);
        card.spotlight(kRoundColors.at(round), kRadius);
        const Builder flag = card.flag(220);
        addCover(flag, 72);
        menu.arrayOfFlags.push_back(flag);
        card.heading(GameModeManager::KnockoutMatchTitle(round), 46);
        // One arrow follows each card, the last included, where it leads on to the trophy. Cards
        // and arrows therefore alternate among the row's children, which matters to code that
        // walks menuItemsWidget.
        rounds.icon(Icon::Next, 36).color(kMuted);
    }
    const Builder trophy = rounds.stack().width(220);
    addSunburst(trophy, 280, kGold);
    trophy.picture(Assets::sprite("results/trophy"));
    // The pin belongs to the row and not to a card, so a single one can serve all the rounds.
    menu.arrowPointingCurrentMatch = addOwnPin(rounds);
}

void sampleRun() {
    enterMode(DataHandler::Mode::KO, GameModeManager::GameMode::KNOCKOUT);
}

// The number is 1 and not 0 because buildMatchEnd shows it unchanged: the title starts with
// "Knockout: match 1", and 17 to 6 makes it a win.
void sampleMatchWon() {
    sampleRun();
    setSampleResult(17, 6);
    DataHandler::instance->suddenDeathMatchNumber = 1;
}

} // namespace

void addKnockoutScreens(Catalog& catalog) {
    catalog.addScreen({"Menu_SuddenDeathTournament", buildLadder, scenes::kMenus, sampleRun});
    catalog.addScreen({"Menu_MatchEndMenu_Knockout", buildMatchEnd, scenes::kArena, sampleMatchWon});
    catalog.addScreen({screens::kKnockoutLevels, buildThreeRounds, scenes::kMenus, sampleRun});
}

} // namespace drovana
