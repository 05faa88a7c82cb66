/*
 * Builds the match day screen, with the player's team and the opponent on either side of a column
 * for the match length and two shortcuts. Side lays out one half, and addOwnSide and
 * addOpponentSide then hand its labels, pictures and gauges to one VersusMenuListener, which also
 * receives the clicks. The same builder is registered under two names, both with
 * prepareQuickMatch, so a change to the layout shows in both.
 */
#include "content/kit/Builder.h"
#include "content/screens/menus/MenuScreens.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "menus/ScreenNames.h"
#include "menus/home/EnterMode.h"
#include "menus/home/VersusMenuListener.h"

namespace drovana {
namespace {

using namespace theme;

// One team's half of the screen.
struct Side {
    // The members with default initialisers are built here too, so a finished Side already has its
    // flag, kit and name in place. The gauges are left to the caller, as the two halves show
    // different ones.
    Side(Builder body, const char* role, Color color)
        : color(color), panel(body.panel().padding(12).grow()), stage(addStage(role)) {}

    Builder addStage(const char* role) const {
        const Builder stage = panel.stack().grow().padding(14);
        stage.spotlight(color);
        stage.badge(role, kNight).at(kTopLeft);
        return stage;
    }

    // Adds a bar to the panel, beneath the stage and any earlier gauge, so the order of the calls
    // is the order on the screen.
    VersusMenuListener::Gauge gauge(const char* name) const {
        const StatBar stat = panel.statBar(name, lighter(color, 0.25F));
        stat.whole.margin({10, 0, 10, 4});
        return {stat.bar, stat.figure};
    }

    // Members are initialised in the order of their declaration. color and panel must come before
    // stage, because addStage reads both, and stage must come before the pieces that are added to
    // it.
    Color color;
    Builder panel;
    Builder stage;
    Builder colours = stage.row(24).margin({0, 36, 0, 58});
    Builder flag = colours.flag(168);
    Builder kit = colours.picture().width(168);
    Builder name = stage.title("", 60).at(kBottom);
};

void addOwnSide(Builder body, VersusMenuListener& versus) {
    const Side side(body, "Your team", kBlue);
    versus.team1Name = side.name;
    versus.team1Flag = side.flag;
    versus.mykit = side.kit;
    versus.playerWinRatio = side.gauge("Matches won");
    versus.playerAccuracy = side.gauge("Accuracy");
    versus.playerQuickness = side.gauge("Quickness");
}

void addOpponentSide(Builder body, VersusMenuListener& versus) {
    const Side side(body, "Opponent", kRed);
    // The margin keeps a long name clear of the two arrows, which lie in the bottom corners of
    // this stage. The player's own side has no arrows and needs none.
    versus.team2Name = side.name.margin({kTouchSize, 0});
    versus.team2Flag = side.flag;
    versus.enemykit = side.kit;
    versus.opponentDefense = side.gauge("Defence");
    versus.opponentAccuracy = side.gauge("Accuracy");
    versus.opponentQuickness = side.gauge("Quickness");

    // Added after the flag and the name as a floating layer, so the arrows lie on top and do not
    // shift the rest.
    const Builder buttons = side.stage.stack().floating().padding(8);
    buttons.roundButton(Icon::Back, ACTION(versus, buttonUpClicked), kNavy).at(kBottomLeft);
    buttons.roundButton(Icon::Next, ACTION(versus, buttonDownClicked), kNavy).at(kBottomRight);
    versus.opponentButtons = buttons;
}

void addMiddle(Builder middle, VersusMenuListener& versus) {
    middle.picture(Assets::sprite("menus/versus")).grow();

    const Builder length = middle.panel().asColumn(6).padding({14, 12});
    length.heading("Match length", 30);
    const Builder dial = length.row();
    dial.roundButton(Icon::Back, ACTION(versus, LeftArrowClick));
    // "1" is just the text to start with, and the label is passed on as versus.time.
    versus.time = dial.title("1", 62).grow().color(kGold);
    dial.roundButton(Icon::Next, ACTION(versus, RightArrowClick));
    length.caption("1 is short, 5 is long");

    middle.button(Icon::Team, "Line-up", ACTION(versus, TeamUpgradeButton));
    middle.button(Icon::Plus, "Upgrades", ACTION(versus, OpenTeamUpgrades), kGreen).named("AddWidget");
}

void buildVersus(Builder ui) {
    auto& versus = ui.attach<VersusMenuListener>();
    const Frame screen = ui.screen("Match day");
    screen.back(ACTION(versus, backButtonClicked));
    screen.next("Next", ACTION(versus, startMatchButtonClicked));
    // These three calls fix the order from left to right. The middle column has a set width of
    // 260, and the two halves grow to share what is left.
    addOwnSide(screen, versus);
    addMiddle(screen.column(12).width(260), versus);
    addOpponentSide(screen, versus);
}

void prepareQuickMatch() {
    // Both mode settings are passed together, so that DataHandler and GameModeManager agree on a
    // quick match.
    enterMode(DataHandler::Mode::QUICK, GameModeManager::GameMode::QUICK_MATCH);
}

} // namespace

void addVersus(Catalog& catalog) {
    catalog.addScreen({"Menu_Versus", buildVersus, scenes::kMenus, prepareQuickMatch});
    catalog.addScreen({screens::kVersus, buildVersus, scenes::kMenus, prepareQuickMatch});
}

} // namespace drovana
