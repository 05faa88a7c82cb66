/*
 * Assembles what the player sees during a match: the scoreboard, the timers, the action buttons,
 * the stick, the ready screen and the skip overlay. The builders create the nodes and store them
 * in the fields of HudManager, SplashManager, InGameState and CutManager, which work them from
 * then on. Three small components add behaviour of their own: one keeps the round text and the
 * banner current, the other two run when the ready screen is enabled. The HUD, the stick, the
 * ready screen and the skip overlay are separate canvases, so they can be shown and hidden apart.
 */
#include "content/screens/match/MatchHud.h"

#include "content/screens/match/HudParts.h"
#include "core/ControllerScript.h"
#include "core/CountdownVibrationsScript.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Stick.h"
#include "match/CutManager.h"
#include "match/InGameState.h"
#include "match/Tags.h"
#include "match/hud/ExtraTimerHud.h"
#include "match/hud/HudManager.h"
#include "match/hud/ScorerTimeHUD.h"
#include "match/hud/SplashManager.h"

namespace drovana {

using namespace theme;

namespace {

constexpr float kClockSpeed = 40; // a round of the shortest match takes a minute

// Keeps up the two texts that the rules leave to the HUD: the round, and the banner that shows
// HudManager::score only while that is a caption.
class Announcer final : public Component {
public:
    Ref<ScorerTimeHUD> clock;
    Ref<Label> round;
    Ref<Node> banner;

private:
    void onLateFrame() override {
        // Checked in each late frame, so the banner follows the caption without anyone switching
        // it.
        banner->setActive(!HudManager::instance->caption.empty());

        // The count moves on with the final whistle too, when there is no next round.
        const int number = std::max(1, DataHandler::instance->CURRENT_ROUND_NUMBER);
        // The order of the two conditions matters. While the clock stands, exchange does not run
        // and shownRound keeps its old value, so the change is still noticed later. If the count
        // goes from 1 to 2 at a whistle, the text stays at "Round 1" until the clock runs again.
        if (clock->isTimeRunning && std::exchange(shownRound, number) != number)
            round->text = "Round " + toText(number);
    }

    // Zero is never a shown number, as the count is raised to at least 1, so the first frame with
    // a running clock writes the text.
    int shownRound = 0;
};

// Names the two teams when the ready screen comes up.
class Billing final : public Component {
public:
    struct Team {
        Ref<Picture> flag;
        Ref<Label> name;
    };

    Team home;
    Team away;
    Ref<Node> band;

private:
    static void show(const Team& team, const std::string& name) {
        team.flag->sprite = DataHandler::instance->myflag(name);
        team.name->text = name;
    }

    // The teams are read each time the screen is enabled rather than when it is built, so a later
    // choice of teams still shows. The band then unfolds from no height to its full one in half a
    // second.
    void onEnable() override {
        show(home, DataHandler::instance->mySelectedTeam);
        show(away, ControllerScript::team2Name);
        scaleFrom(*band, {1, 0, 1}, {.duration = 0.5F});
    }
};

// Counts down to the tip-off on the ready screen, with a tap of the haptics at each beat.
class ReadyCount final : public Component {
public:
    Ref<Label> badge;
    Ref<CountdownVibrationsScript> beats;

private:
    static constexpr int kBeats = 3;
    // The beats fall at 1.1, 2.1 and 3.1 seconds and the last one ends at 4.1. A change to the
    // length of the ready show needs a change here.
    static constexpr float kLead = 1.1F; // seconds before the first beat, so the last ends at the tip-off

    void onEnable() override {
        // Puts back the plain text, since an earlier run ends with "Tip-off in 1".
        badge->text = "Tip-off";
        run(count());
    }

    Routine count() {
        // The count does not start the match. It only changes the badge and taps the haptics, so
        // it has to keep time with the show by itself.
        co_await seconds(kLead);
        for (int left = kBeats; left > 0; --left) {
            badge->text = "Tip-off in " + toText(left);
            scaleFrom(badge->node(), vec3(1.25F), {.duration = 0.3F});
            beats->hitVibration();
            co_await seconds(1);
        }
    }
};

// Sets the top row off from the advertising boards behind it.
void addShade(Builder ui) {
    ui.stack().height(130).at(kTop).plate({kNight.withAlpha(0.8F), kNight.withAlpha(0)});
}

void addClock(Builder board, Announcer& announcer) {
    const Builder box = board.column(0).size(132, 72).plate(broadcast(kCard.bottom, kNight));
    const Builder time = box.heading("", 44).tagged(tags::kTimer);
    // The clock component sits on the label that carries the timer tag, and the announcer keeps a
    // reference to it to learn whether time is running.
    announcer.clock = time.attach<ScorerTimeHUD>();
    announcer.clock->TRANSFORM_TIME = kClockSpeed;
    // Stays empty until the announcer first sees the clock run.
    announcer.round = box.heading("", kSmallestHeading).color(kGold).tagged(tags::kRoundCounter);
}

Builder addTeamPlate(Builder board) {
    return board.row(12).size(158, 58).at(kTop).plate(broadcast(kCard.top, kNight));
}

Builder addGoals(Builder board, Color color) {
    return board.heading("0", 50).size(78, 58).at(kTop).plate(
        broadcast(lighter(color, 0.12F), darker(color, 0.12F)));
}

// The row fills from left to right, so the order of the calls is the layout: home team, its goals,
// the clock, the away goals, the away team. The away plate takes its name before its flag, which
// mirrors the home plate and puts the flags at the outer ends.
void addScoreboard(Builder ui, HudManager& hud, Announcer& announcer) {
    const Builder board = ui.row(4).fit().at(kTop, {0, kTopEdge}).tagged(tags::kHudScores);
    const Builder home = addTeamPlate(board);
    hud.team1flag = home.flag(50);
    hud.team1Name = home.heading("", 40);
    hud.team1goal = addGoals(board, kOrange);
    addClock(board, announcer);
    hud.team2goal = addGoals(board, kBlue);
    const Builder away = addTeamPlate(board);
    hud.team2Name = away.heading("", 40);
    hud.team2flag = away.flag(50);
    hud.scoreHud = board;
}

void addBreakTimer(Builder ui, HudManager& hud) {
    const Builder timer =
        ui.row(10).size(220, 48).at(kTop, {0, 100}).plate(broadcast(kRed, darker(kRed, 0.25F)));
    // The fixed width keeps the words beside it in place while the digits change.
    timer.heading("", 38).width(72);
    timer.heading("Extra time", 26);
    timer.attach<ExtraTimerHud>();
    hud.extraTime = timer.hidden();
}

void addCaption(Builder ui, HudManager& hud, Announcer& announcer) {
    const Builder banner = ui.title("", 76).height(92).padding({56, 0}).centredOn({0.5F, 0.76F}).hidden();
    // The score field and the announcer's banner are the same node: one is for its text, the other
    // for showing and hiding it.
    hud.score = banner.plate(broadcast(Color::hex(0xFFA133), Color::hex(0xF5640C)));
    announcer.banner = banner;
}

void addSprintBar(Builder ui, HudManager& hud) {
    const Builder pill =
        ui.row(10).size(250, 50).at(kTopLeft, {kMargin, kTopEdge + 4}).plate(kGlass).padding({7, 0, 18, 0});
    pill.mark(Icon::Bolt, kOrange, 38);
    const Builder bar = pill.bar(kGreen, 20);
    // The bar starts full, and the pill around it stays hidden until the manager shows it.
    Ref<Slider>(bar)->setValue(1);
    hud.playersprintFiller = bar;
    hud.playersprintBar = pill.hidden();
}

// A small number on a round button's shoulder.
Builder addCounter(Builder button, float size) {
    const Builder counter =
        button.heading("", size * 0.8F).size(size, size).floating().at(kTopRight, {4, -4});
    Ref<Label>(counter)->shadowColor.a = 0;
    return counter.color(kNight).plate(
        {.top = lighter(kGold, 0.3F), .bottom = kGold, .radius = kRound, .shadowSize = 4});
}

// Pass and block never show together, so both lie where the thumb rests.
Builder addActionButtons(Builder ui, HudManager& hud) {
    const Builder pad = ui.stack().named("Actions").size(380, 350).at(kBottomRight, {-kMargin, -kMargin});
    const auto add = [&](const ActionLook& look, float size, vec2 centre) {
        // Buttons start hidden. The centre is given as distances inwards from the pad's bottom
        // right corner, hence the minus sign: {84, 90} ends up 84 to the left and 90 up.
        return addActionButton(pad, look.icon, look.text, look.key, look.color, size)
            .named(look.text)
            .centredOn(kBottomRight, -centre)
            .hidden();
    };
    const vec2 thumb{252, 72};
    // Shoot and dunk leave the second handler empty, while pass and block also act on release.
    // With these centres and sizes the shoot button keeps about 27 clear of pass and 34 of dunk.
    hud.shootButton = add(kShootLook, 156, {84, 90}).onHold(ACTION(hud, shootButtonClicked), {});
    // Pass is the one action that shows from the start, so it takes back the hiding done in add.
    hud.passButton = add(kPassLook, 128, thumb)
                         .onHold(ACTION(hud, passButtonClicked), ACTION(hud, passButtonReleased))
                         .hidden(false);
    hud.blockButton =
        add(kBlockLook, 128, thumb).onHold(ACTION(hud, blockButtonClicked), ACTION(hud, blockButtonReleased));

    const Builder dunk = add(kDunkLook, 128, {74, 266});
    hud.dunkButton = dunk.onHold(ACTION(hud, dunkButtonClicked), {});
    hud.dunkText = addCounter(dunk, 38);
    return pad;
}

// The touch area is much larger than the ring, so that a thumb finds it without looking.
Builder addStick(Builder ui) {
    const Builder area = ui.stack().named("Joystick").size(300, 300).at(kBottomLeft, {12, -4});
    const PanelStyle base{.top = kNight.withAlpha(0.3F),
                          .bottom = kNight.withAlpha(0.5F),
                          .radius = kRound,
                          .borderWidth = 3,
                          .borderColor = kWhite.withAlpha(0.55F)};
    const Builder ring = area.stack().size(200, 200).plate(base).padding(12);
    // The first entry names std::pair so that the list gets its type; the others can then be plain
    // braces.
    for (const auto& [icon, side] : {std::pair(Icon::Up, kTop),
                                     {Icon::Down, kBottom},
                                     {Icon::Back, kMiddleLeft},
                                     {Icon::Next, kMiddleRight}})
        ring.icon(icon, 20).at(side).color(kWhite.withAlpha(0.6F));

    const Builder knob = ring.stack().size(92, 92).padding(14);
    knob.plate({.top = kWhite, .bottom = Color::hex(0xB9C8EC), .radius = kRound, .shadowSize = 12});
    knob.stack().plate({.top = Color::hex(0xC3D0F0), .bottom = kWhite, .radius = kRound});
    // The stick is attached to the area and not to the ring, which is what makes the larger square
    // respond to touch. The knob is a child of the ring.
    area.attach<Stick>().knob = knob.widget();
    return area;
}

Billing::Team addBilledTeam(Builder band) {
    const Builder team = band.column(10).size(330, kFit);
    // The flag is evaluated first and so stands above the name in the column.
    return {team.flag(150), team.heading("", 44)};
}

Builder buildReadyScreen() {
    // Hidden before Billing and ReadyCount are attached. Their onEnable uses the flags, names,
    // badge and band that are filled in further down, so the screen must not be enabled before
    // this function is done.
    const Builder ui = Builder(createNode("Ready")).canvas(Layer::Hud).hidden();
    auto& billing = ui.attach<Billing>();
    const Builder band = ui.row(30).height(250).plate({kNavy.withAlpha(0.92F), kNight.withAlpha(0.92F)});
    for (const vec2 edge : {kTop, kBottom})
        band.stack().height(5).floating().at(edge).plate({.top = kOrange, .bottom = kGold, .sideways = true});

    billing.home = addBilledTeam(band);
    const Builder words = band.column(6).width(kFit);
    words.title("Get ready", 104);
    auto& count = ui.attach<ReadyCount>();
    count.badge = words.badge("");
    count.beats = ui.attach<CountdownVibrationsScript>();
    billing.away = addBilledTeam(band);
    billing.band = band;
    return ui;
}

Builder buildSkipOverlay(CutManager& shows) {
    // A canvas apart from the HUD, so the skip button can show while the HUD does not.
    const Builder ui = Builder(createNode("Cut HUD")).canvas(Layer::Hud).hidden();
    ui.primaryButton(Icon::Forward, "Skip", ACTION(shows, skiper))
        .width(200)
        .at(kBottomRight, {-kMargin, -kMargin});
    return ui;
}

} // namespace

MatchHud buildMatchHud(InGameState& match, CutManager& shows) {
    const Builder ui = Builder(createNode("HUD")).canvas(Layer::Hud).tagged(tags::kHud);
    auto& hud = ui.attach<HudManager>();
    auto& splash = ui.attach<SplashManager>();
    auto& announcer = ui.attach<Announcer>();
    // These sliders sit on bare child nodes and get no bar, so they hold a value for the manager
    // without a control on the screen.
    hud.camX = ui.node().addChild("Camera x").add<Slider>();
    hud.camY = ui.node().addChild("Camera y").add<Slider>();

    // Added first so that it lies behind the scoreboard and the buttons of the top row.
    addShade(ui);
    addScoreboard(ui, hud, announcer);
    addBreakTimer(ui, hud);
    addSprintBar(ui, hud);
    addCaption(ui, hud, announcer);
    const Builder pause = addCornerButton(ui, Icon::Pause, ACTION(hud, onPause), 0).named("PauseButton");
    const Builder camera =
        addCornerButton(ui, Icon::Camera, ACTION(hud, changeCameraAngle), 84).named("CameraButton");
    hud.cameraName = addCounter(camera, 28);
    // The shows get the pad as a whole and can switch the action buttons together, without
    // touching which of them the manager has hidden.
    shows.ActionButton = addActionButtons(ui, hud);

    const PointsGraphic points = addPointsGraphic(ui);
    splash.splashPanel = points.panel;
    splash.bgImage = points.burst;
    splash.two = points.two;
    splash.three = points.three;

    // The shows hide the stick but not its tagged root, by which the pause menu knows a match.
    const Builder stick =
        addStick(Builder(createNode("Touch controls")).canvas(Layer::Hud).tagged(tags::kJoystick));
    shows.joyStick = stick;
    // Both overlays come back hidden, and it is up to the shows to bring them up.
    shows.readyMenu = buildReadyScreen();
    shows.CutHud = buildSkipOverlay(shows);
    match.fullHud = ui;
    // The result holds references, not owners, so it is valid only as long as the HUD and the
    // touch controls exist.
    return {hud, stick.node(), camera.node(), pause.node()};
}

} // namespace drovana
