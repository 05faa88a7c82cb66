/*
 * Builds the end screen of a match and the trophy screen, and registers each with a function that
 * sets up a sample state. The match page comes from buildResultLayout, to which this code adds the
 * row of buttons. The trophy page is put together here from the rays, the confetti and the ribbon,
 * with its word and prize left empty for VictoryMenuListener.
 */
#include "content/screens/results/ResultScreens.h"

#include "content/screens/results/Festivities.h"
#include "content/screens/results/ResultLayout.h"
#include "core/SceneNames.h"
#include "core/effects/ScaleEffect.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "menus/results/MatchEndMenuManager.h"
#include "menus/results/VictoryMenuListener.h"
#include "modes/GameModeManager.h"

namespace drovana {

using namespace theme;
using GameMode = GameModeManager::GameMode;

namespace {

// Any mode other than STORY and WORLDMAP ends up as "Quick match", a knockout included.
const char* occasionOf(GameMode mode) {
    return mode == GameMode::STORY ? "Story" : mode == GameMode::WORLDMAP ? "World tour" : "Quick match";
}

void buildMatchEnd(Builder ui) {
    auto& menu = ui.attach<MatchEndMenuManager>();
    // The buttons go into the hidden row that the layout returns, so none of them shows until that
    // row does.
    const Builder buttons = buildResultLayout(ui, menu, occasionOf(GameModeManager::mode)).buttons;
    buttons.button(Icon::Home, "Quit", ACTION(menu, QuitMatchButtonClicked));
    buttons.button(Icon::Redo, "Rematch", ACTION(menu, restartButtonClicked));
    // Pushes Continue to the far end, away from the two buttons that leave or replay the match.
    buttons.spacer();
    buttons.primaryButton(Icon::Play, "Continue", ACTION(menu, PlayButtonClicked));
}

void buildVictory(Builder ui) {
    auto& victory = ui.attach<VictoryMenuListener>();
    ui.canvas(Layer::Dialog).blocking().backdrop().color(Color::hex(0x8890B8));
    // Finds the Canvas that the canvas() call above has put on this node, so it must come after
    // that call.
    ui.node().get<Canvas>()->opaque = true;
    // The order is the depth: rays, then confetti, then the page with the trophy.
    addSunburst(ui, 720, kGold).centredOn(kCentre, {0, -70});
    addConfetti(ui);

    const Builder page = ui.column(0).size(1100, kFit).margin({0, 0, 0, kBannerStrip.y});
    page.picture(Assets::sprite("results/trophy")).height(400).attach<ScaleEffect>().scalefromZero = true;
    // addRibbon returns the label on the band, not the band, so the listener can set the word
    // directly.
    victory.text = addRibbon(page, "", kOrange);

    const Builder foot = page.row(28).margin({0, 24, 0, 0});
    const Builder prize = foot.row(12).size(kFit, kButtonHeight).plate(kGlass).padding({8, 0, 32, 0});
    prize.coin(58);
    victory.winningPrize = prize.title("", 56).color(kGold);
    foot.button(Icon::Check, "Collect", ACTION(victory, Destroy), kGreen);
}

void sampleWin() {
    GameModeManager::mode = GameMode::QUICK_MATCH;
    // 17 to 6 is a win, so the sample shows the festive version with confetti and a gilded own
    // card.
    setSampleResult(17, 6);
}

void sampleKnockoutWon() {
    // Sets no score, since buildVictory reads none.
    GameModeManager::mode = GameMode::KNOCKOUT;
}

} // namespace

void addResultScreens(Catalog& catalog) {
    catalog.addScreen({"Menu_MatchEnd_Quick", buildMatchEnd, scenes::kArena, sampleWin});
    catalog.addScreen({"Menu_Victory", buildVictory, scenes::kArena, sampleKnockoutWon});
}

} // namespace drovana
