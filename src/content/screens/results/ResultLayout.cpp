/*
 * Lays out the page that end screens share and fills the fields of the screen object that drives
 * it. buildResultPage makes the frame, in which the reward and the summary take up one place, and
 * the OK button and the row of buttons another. In both places the second starts hidden.
 * buildResultLayout adds the two teams and the score for a match, taking the verdict from the last
 * result. The words and figures that start empty are left for the screen object to fill in.
 */
#include "content/screens/results/ResultLayout.h"

#include "content/screens/results/Festivities.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/effects/ScaleEffect.h"
#include "engine/Assets.h"
#include "menus/results/MatchEndScreen.h"

namespace drovana {

using namespace theme;

namespace {

constexpr float kWidth = 900;
constexpr float kStageHeight = 310; // of the reward and of the score, which take turns

// A win alone is festive and so brings confetti. 17 to 6 gives "You win", 9 to 12 "You lose", and
// the other two verdicts keep the default of false.
Verdict verdictOn(MatchResult result) {
    if (result.isWin()) return {"You win", kOrange, true};
    return result.isDraw() ? Verdict{"Draw", kBlue} : Verdict{"You lose", darker(kRed, 0.25F)};
}

void buildReward(Builder stage, EndScreen& screen, std::string title) {
    const Builder reward = stage.row(0).named("Reward").fill().plate(kPanel).padding({0, 0, 70, 0});
    const Builder heap = reward.stack().size(400, kStageHeight);
    // The rays go in before the coins, so that the coins lie on top of them.
    addSunburst(heap, kStageHeight, kGold);
    heap.picture(Assets::sprite("results/coins")).size(300, 250).attach<ScaleEffect>().scalefromZero = true;

    const Builder words = reward.column(0).width(280);
    words.heading(std::move(title), 40).color(kMuted);
    screen.coinsEarn = words.title("", 150).color(kGold);
    words.heading("Coins", 40);
    screen.reward = reward;
}

} // namespace

// The last three parameters are results: they are pointed at the new card's flag, name and points,
// which stay blank until someone fills them.
void buildTeamCard(Builder row, bool isWinner, Ref<Picture>& flag, Ref<Label>& name, Ref<Label>& points) {
    const Builder card = row.card().fill().asColumn(6);
    if (isWinner) {
        PanelStyle gilded = tinted(darker(kBlue, 0.1F));
        gilded.borderWidth = 3;
        gilded.borderColor = kGold;
        card.plate(gilded).mark(Icon::Trophy, kOrange, 48).floating().at(kTopRight, {-12, 12});
    }
    flag = card.flag(128);
    name = card.heading("", 40).width(kFill);
    points = card.title("", 88).color(isWinner ? kGold : kWhite);
}

ResultPage buildResultPage(Builder ui, EndScreen& screen, std::string occasion, Verdict verdict, Action ok,
                           std::string rewardTitle) {
    ui.canvas(Layer::Screen).blocking().plate(kVeil);
    // Added before the page, so the scraps fall behind the panels and not over the text.
    if (verdict.isFestive) addConfetti(ui);

    const Builder page = ui.column(18).size(kWidth, kFit).margin({0, 0, 0, kBannerStrip.y});
    page.heading(std::move(occasion), 30).height(44).padding({28, 0}).plate(kGlass);
    addRibbon(page, verdict.word, verdict.color);

    const Builder stage = page.stack().height(kStageHeight);
    buildReward(stage, screen, std::move(rewardTitle));
    // Hidden at first, because it lies in the same stage as the reward. The screen object holds
    // both, so that it can swap them.
    const Builder summary = stage.column(12).named("Summary").fill().plate(kPanel).padding(kPadding).hidden();
    screen.summary = summary;

    const Builder foot = page.stack().height(kButtonHeight);
    screen.ok = foot.primaryButton(Icon::Check, "OK", std::move(ok)).width(280);
    // Shares the foot with the OK button and starts hidden for the same reason. Callers put their
    // own buttons into it.
    const Builder buttons = foot.row().named("Buttons").hidden();
    screen.buttons = buttons;
    return {summary, buttons};
}

ResultLayout buildResultLayout(Builder ui, MatchEndScreen& screen, std::string occasion) {
    // Read once, while the page is built, so the result must be on record before the screen opens.
    const MatchResult result = MatchResult::last();
    const auto [summary, buttons] =
        buildResultPage(ui, screen, std::move(occasion), verdictOn(result), ACTION(screen, okclicked));
    const Builder teams = summary.row().grow();
    // One side asks for a win and the other for a loss, so at most one card is gilded, and neither
    // after a draw.
    buildTeamCard(teams, result.isWin(), screen.myflag, screen.myCountryText, screen.mygoalText);
    const Builder versus = teams.title("VS", 64).width(130).color(kMuted);
    buildTeamCard(teams, result.isLoss(), screen.enemyflag, screen.enemyCountryText, screen.enemyGoalText);
    const Builder note = summary.caption("", 20).hidden();
    return {buttons, versus, note};
}

void setSampleResult(int own, int opponent) {
    DataHandler& hub = *DataHandler::instance;
    const MatchResult result{own, opponent};
    // The own team is written in two places, which must match, as winningTeam is taken from the
    // second of them.
    ControllerScript::team1Name = hub.mySelectedTeam = "Brazil";
    ControllerScript::team2Name = "South Africa";
    ControllerScript::matchDraw = result.isDraw();
    // A score of 9 to 12 makes South Africa the winner, and a draw leaves the name empty. The draw
    // flag, the winner and the goals all come from the same two numbers, so they cannot contradict
    // each other.
    ControllerScript::winningTeam = result.isWin()    ? hub.mySelectedTeam
                                    : result.isLoss() ? ControllerScript::team2Name
                                                      : "";
    GameStatsScript::ownTeamGoals = own;
    GameStatsScript::otherTeamGoals = opponent;
}

} // namespace drovana
