/*
 * Builds the HUD of the shooting game, from the scoreboard and the aiming meter to the shoot
 * button. The Hud_Shooting component is attached first, and the helpers then store the widgets
 * they make in its fields. Two small components work in the late frame: one reacts to a changed
 * figure, the other to the slow camera. The order of building matters, because widgets added after
 * the hint stay clear of its dimming layer.
 */
#include "content/screens/match/HudParts.h"
#include "content/screens/shooting/ShootingScreens.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "shooting/Aim.h"
#include "shooting/Hud_Shooting.h"

namespace drovana {

using namespace theme;

namespace {

constexpr float kTrackWidth = 560;
constexpr float kTrackHeight = 50;
constexpr float kShootButtonSize = 176;
constexpr vec2 kShootButtonCentre{-kMargin - 100, -kMargin - 110}; // from the bottom right

// Makes the figure on its node jump when it changes.
class Jolt final : public Component {
    // The first text it sees is only stored, since shown is still empty, so a figure does not jump
    // when the HUD appears. After that a change from "3" to "2" starts at double size and settles
    // within 0.7 seconds.
    void onLateFrame() override {
        const std::string& text = node().get<Label>()->text;
        if (text == shown) return;
        if (!shown.empty()) scaleFrom(node(), vec3(2), {.duration = 0.7F, .inRealTime = true});
        shown = text;
    }

    std::string shown;
};

// Fades its widget out for as long as another node is active.
class MakeWay final : public Component {
public:
    Ref<Node> other;

private:
    // Each late frame takes 0.06 off the opacity, so a full fade lasts 17 frames, while the return
    // to 1 happens in a single frame. `other` is read without a check, so it must be set before
    // the first late frame.
    void onLateFrame() override {
        constexpr float kFade = 0.06F; // a tick
        float& opacity = node().get<Widget>()->opacity;
        opacity = other->isActive() ? std::max(0.0F, opacity - kFade) : 1;
    }
};

Builder addFigure(Builder board, std::string name, Icon icon, Color iconColor, PanelStyle plate) {
    const Builder box = board.row(12).size(164, 76).plate(plate);
    box.icon(icon, 34).color(iconColor);
    const Builder words = box.column(0).width(62);
    const Builder figure = words.heading("", 46);
    words.heading(std::move(name), kSmallestHeading);
    // Jolt reads the Label of its own node, so it belongs on the figure and not on the box around
    // it.
    figure.attach<Jolt>();
    return figure;
}

void addScoreboard(Builder ui, Hud_Shooting& hud) {
    const PanelStyle dark = broadcast(kCard.top, kNight);
    const PanelStyle bright = broadcast(lighter(kOrange, 0.12F), darker(kOrange, 0.12F));
    const Builder board = ui.row(-8).fit().at(kTopLeft, {kMargin, kTopEdge});
    hud.Score = addFigure(board, "Score", Icon::Ball, kWhite, bright);
    hud.bestScore = addFigure(board, "Best", Icon::Star, kGold, dark);
    hud.life = addFigure(board, "Lives", Icon::Heart, kRed, dark);
}

// A stretch of the meter, marked with what it is worth.
void addZone(Builder track, aim::Window zone, std::string worth, Color color, Color ink) {
    // Scales meter tenths to track units. A zone from a quarter to a half of kMeterEnd starts at
    // 140 and is 140 wide on the 560 track.
    constexpr float kUnitsPerTenth = kTrackWidth / aim::kMeterEnd;
    const Builder part = track.heading(std::move(worth), 38).color(ink);
    Ref<Label>(part)->shadowColor.a = 0;
    part.size(static_cast<float>(zone.to - zone.from) * kUnitsPerTenth, kTrackHeight)
        .at(kMiddleLeft, {static_cast<float>(zone.from) * kUnitsPerTenth, 0})
        .plate({.top = lighter(color, 0.18F), .bottom = darker(color, 0.12F), .radius = 3});
}

Builder addMeter(Builder ui, Hud_Shooting& hud) {
    using aim::kScoring;
    using aim::kSweetSpot;

    PanelStyle glass = kGlass;
    glass.radius = kRadius;
    glass.shadowSize = 14;
    const Builder frame = ui.stack().named("Meter").fit().padding(12).plate(glass);
    frame.at(kBottom, {0, -kBannerStrip.y - 16});

    const Builder track = frame.stack().size(kTrackWidth, kTrackHeight);
    const Color dull = darker(kRed, 0.62F);
    // The five zones share their end points, so they tile the track without gaps as long as
    // kSweetSpot lies within kScoring. Moving a limit in aim moves the picture with it.
    addZone(track, {0, kScoring.from}, "Miss", dull, lighter(kRed, 0.25F));
    addZone(track, {kScoring.to, aim::kMeterEnd}, "Miss", dull, lighter(kRed, 0.25F));
    addZone(track, {kScoring.from, kSweetSpot.from}, "2", kGreen, kNight);
    addZone(track, {kSweetSpot.to, kScoring.to}, "2", kGreen, kNight);
    addZone(track, kSweetSpot, "3", kGold, kNight);

    const Builder needle = track.stack().size(44, kTrackHeight + 24).centredOn(kMiddleLeft);
    needle.stack().width(9).plate(
        {.top = kWhite, .radius = kRound, .borderWidth = 1.5F, .borderColor = kNight});
    needle.mark(Icon::Ball, kOrange, 44).centredOn(kTop, {0, -12});
    // The slider sits on the same track that the zones divide, and its range ends at the value of
    // kMeterEnd, so that the needle and the colours agree about where a shot lands.
    hud.offsetSlider = track.attach<Slider>(0.0F, aim::valueOf(aim::kMeterEnd));
    hud.offsetSlider->handle = needle.widget();
    return frame;
}

// Dims all that was added before it, and keeps touches from it.
Builder addFirstShotHint(Builder ui) {
    const Builder hint = ui.stack().named("Hint").plate(flat(kNight.withAlpha(0.45F), 0)).blocking().hidden();
    const Builder advice = hint.panel().size(560, kFit).at(kBottom, {0, -215});
    advice.asColumn(6).heading("Tap Shoot to stop the meter", 44);
    advice.text("Gold scores 3 points and green scores 2.\nThree misses end the game.");

    const Builder hand = hint.icon(Icon::Pointer, 92).outlined(4);
    // Negative y is up from the bottom edge. The hand's centre lies 88 + 56 = 144 units above the
    // button's centre, and the half turn makes the pointer face down at it.
    hand.centredOn(kBottomRight, kShootButtonCentre - vec2(0, kShootButtonSize / 2 + 56));
    hand.node().local.rotation = rotationAbout(kForward, 180);
    moveTo(hand.node(), 24.0F * kUp,
           {.duration = 0.4F, .ease = Ease::InOutSine, .loop = Tween::Loop::PingPong, .inRealTime = true});
    return hint;
}

void addSplash(Builder ui, Hud_Shooting& hud) {
    const PointsGraphic points = addPointsGraphic(ui);
    points.burst.hidden(false);
    hud.splashPanel = points.panel;
    hud.two = points.two;
    hud.three = points.three;
}

} // namespace

Hud_Shooting& buildShootingHud(Node& slowCamera) {
    const Builder ui = Builder(createNode("HUD")).canvas(Layer::Hud);
    auto& hud = ui.attach<Hud_Shooting>();
    addScoreboard(ui, hud);
    addCornerButton(ui, Icon::Pause, ACTION(hud, onPause), 0).named("PauseButton");
    // Added after the scoreboard and the pause button, which it dims, but before the meter and the
    // shoot button, which must stay bright and, for the button, within reach of a touch.
    hud.hand = addFirstShotHint(ui);
    addMeter(ui, hud).attach<MakeWay>().other = slowCamera;
    addSplash(ui, hud);

    // It fires as the finger comes down: by the time that is lifted, the needle has moved on.
    hud.shootbutton = addActionButton(ui, Icon::Ball, "Shoot", "", kOrange, kShootButtonSize)
                          .named("Shoot")
                          .centredOn(kBottomRight, kShootButtonCentre)
                          .onHold(ACTION(hud, onShoot), {});
    return hud;
}

} // namespace drovana
