/*
 * Builds the end screen of the shooting game and registers it in the catalog. The menu component
 * is attached first, because the result page, the team card and the buttons all bind to its fields
 * and handlers. The best score and the run's Score together decide the verdict, and the same
 * result goes to the team card as a flag.
 */
#include "content/screens/results/ResultLayout.h"
#include "content/screens/shooting/ShootingScreens.h"
#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "engine/text/Format.h"
#include "shooting/Hud_Shooting.h"
#include "shooting/Manager_Shooting.h"
#include "shooting/ShootingMatchEndListiner.h"

namespace drovana {

using namespace theme;

namespace {

void addBestScoreCard(Builder row, int best) {
    const Builder card = row.card().fill().asColumn(6);
    card.mark(Icon::Star, kOrange, 96);
    card.heading("Best score", 40);
    card.title(toText(best), 88);
}

void buildShootingEnd(Builder ui) {
    auto& menu = ui.attach<ShootingMatchEndListiner>();
    const int best = BasketBallConstants::getBestScore();
    // A tie counts as a best: Score 17 against a best of 17 passes. Without best > 0 a scoreless
    // run with no best yet would pass too, as 0 >= 0.
    const bool isBest = best > 0 && Manager_Shooting::instance->Score >= best;
    const Verdict verdict = isBest ? Verdict{"Best score", kOrange, true} : Verdict{"Game over", kBlue};
    const auto [summary, buttons] =
        buildResultPage(ui, menu, "Shooting", verdict, ACTION(menu, okclicked), "Reward");

    const Builder cards = summary.row().grow();
    buildTeamCard(cards, isBest, menu.myflag, menu.myCountryText, menu.mygoalText);
    addBestScoreCard(cards, best);

    buttons.button(Icon::Home, "Main menu", ACTION(menu, QuitMatchButtonClicked));
    buttons.spacer();
    buttons.primaryButton(Icon::Redo, "Play again", ACTION(menu, restartButtonClicked));
}

void sampleRun() {
    setSampleResult(0, 0);
    Manager_Shooting::instance->Score = 17;
    Manager_Shooting::instance->hud->updateScore();
}

} // namespace

void addShootingEndScreen(Catalog& catalog) {
    catalog.addScreen({"Menu_MatchEnd_Shooting", buildShootingEnd, scenes::kShooting, sampleRun});
}

} // namespace drovana
