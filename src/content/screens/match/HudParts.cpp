/*
 * Builds the HUD pieces that more than one screen needs: the slanted plate, the corner and action
 * buttons, and the burst for points. The functions take a parent and return builders, so the
 * caller can still place, name, hide or wire up what it gets.
 */
#include "content/screens/match/HudParts.h"

#include "engine/Assets.h"

namespace drovana {

using namespace theme;

namespace {

Builder addPoints(Builder panel, const char* number) {
    // Hidden from the start, as is its twin, so neither number shows until one is switched on.
    const Builder points = panel.column(0).fit().hidden();
    points.title(number, 124).margin({0, 0, 0, -12});
    points.heading("Points", 30).color(kGold);
    return points.at(kCentre, {0, -6});
}

} // namespace

PanelStyle broadcast(Color top, Color bottom) {
    return {.top = top,
            .bottom = bottom,
            .radius = 6,
            .borderWidth = 1.5F,
            .borderColor = kWhite.withAlpha(0.35F),
            .shadowSize = 10,
            .slant = kSlant};
}

Builder addCornerButton(Builder ui, Icon icon, Action action, float fromRight) {
    // fromRight comes on top of the margin. The match's camera button passes 84, which leaves 16
    // beside the 68 wide pause button.
    return ui.roundButton(icon, std::move(action), darker(kBlue, 0.45F), 68)
        .at(kTopRight, {-kMargin - fromRight, kTopEdge});
}

Builder addActionButton(Builder parent, Icon icon, std::string text, std::string key, Color color,
                        float size) {
    PanelStyle face = raised(color, kRound);
    face.top = lighter(color, 0.2F);
    face.bottom = darker(color * color.mixedWith(kWhite, 0.5F), 0.08F);
    face.borderWidth = 3.5F;
    face.borderColor = kWhite.withAlpha(0.85F);
    face.lip = 0;
    face.shadowSize = 14;

    const Builder button = parent.column(size * 0.04F).size(size, size).plate(face);
    // The contents scale with the button: at 128 the icon is 46 and the text rounds to 29.
    button.icon(icon, size * 0.36F);
    button.heading(std::move(text), std::round(size * 0.23F));
    if (!key.empty()) {
        PanelStyle cap = kGlass;
        cap.radius = 7;
        button.caption(std::move(key))
            .height(26)
            .padding({9, 0})
            .plate(cap)
            .floating()
            .centredOn(kBottom, {0, 2});
    }
    return button;
}

PointsGraphic addPointsGraphic(Builder parent) {
    const Builder panel = parent.stack().named("Points").size(330, 330).centredOn({0.8F, 0.38F});
    panel.node().local.scale = vec3(0);
    // Braces evaluate from left to right, so the burst is added before the numbers that belong on
    // it.
    return {panel, panel.picture(Assets::sprite("ui/burst")).hidden(), addPoints(panel, "2"),
            addPoints(panel, "3")};
}

} // namespace drovana
