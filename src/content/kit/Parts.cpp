// The builder's plates, texts, pictures, controls and indicators.

#include "content/kit/Builder.h"
#include "engine/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Panel.h"

namespace drovana {

using namespace theme;

namespace {

constexpr float kLip = raised(kBlue).lip;

constexpr PanelStyle leaning(Color color, float radius) {
    return {.top = lighter(color, 0.12F), .bottom = darker(color, 0.08F), .radius = radius, .slant = kSlant};
}

// A button that cannot be pressed is drawn dimmed towards navy, which turns a bright face such as orange
// muddy. This gives it a slate face of the same shape while it is out of use, so that it reads as off.
class DisabledLook final : public Component {
private:
    void onLateFrame() override {
        const auto* button = node().get<Button>();
        auto* panel = node().get<Panel>();
        if (!button || !panel || button->interactable != isShowingOff) return;
        isShowingOff = !button->interactable;
        if (isShowingOff) {
            own = panel->style;
            panel->style.top = kSlateTop;
            panel->style.bottom = kSlateBottom;
            panel->style.shadowColor = PanelStyle().shadowColor;
        } else {
            panel->style = own;
        }
    }

    // Before the dimming, which makes them a cool grey-blue.
    static constexpr Color kSlateTop = Color::hex(0xA3AECF);
    static constexpr Color kSlateBottom = Color::hex(0x747E9E);

    PanelStyle own;
    bool isShowingOff = false;
};

} // namespace

Builder Builder::panel() const {
    return column(12).named("Panel").plate(kPanel).padding(kPadding);
}

Builder Builder::panel(std::string heading) const {
    const Builder panel = this->panel().named(heading).justify(0);
    const Builder line = panel.row(12).justify(0);
    line.stack().size(7, 24).plate(leaning(kOrange, 1));
    line.heading(std::move(heading), 30);
    return panel;
}

Builder Builder::well() const {
    return column(8).named("Well").plate(kWell).padding(12);
}

Builder Builder::card() const {
    return container("Card").plate(kCard).padding(12);
}

Builder Builder::tableRow(float height) const {
    return row(12).height(height).plate(kRow).padding({14, 0});
}

Builder Builder::divider() const {
    const bool isUpright = widget().flow == Widget::Flow::Row;
    return child("Divider", isUpright ? vec2(2, kFill) : vec2(kFill, 2))
        .plate(flat(kMuted.withAlpha(0.18F), 0));
}

Builder Builder::label(std::string text, Typeface typeface, float size) const {
    const Builder part = child("Text", vec2(kFit));
    auto& label = part.attach<Label>();
    label.text = std::move(text);
    label.typeface = typeface;
    label.size = size;
    if (typeface == Typeface::Title) {
        label.minSize = kSmallestHeading;
        label.shadowColor = kTextShadow;
    }
    return part;
}

Builder Builder::title(std::string text, float size) const {
    return label(std::move(text), Typeface::Title, size);
}

Builder Builder::heading(std::string text, float size) const {
    return label(std::move(text), Typeface::Title, size);
}

Builder Builder::text(std::string text, float size) const {
    return label(std::move(text), Typeface::Body, size).wrapped();
}

Builder Builder::caption(std::string text, float size) const {
    return label(std::move(text), Typeface::Bold, size).color(kMuted);
}

Builder Builder::cell(std::string text, float width) const {
    const Builder cell = heading(std::move(text), 28).width(width);
    return width == kFill ? cell.left() : cell;
}

Builder Builder::icon(Icon icon, float size) const {
    if (isDrawing(icon)) return picture(iconSprite(icon)).named("Icon").size(size, size);
    const Builder part = label(encodeUtf8(static_cast<char32_t>(icon)), Typeface::Icons, size).named("Icon");
    part.node().get<Label>()->minSize = size;
    return part.size(size, size);
}

Builder Builder::picture(Sprite sprite) const {
    const Builder part = child("Picture", vec2(kFill));
    part.attach<Picture>().sprite = std::move(sprite);
    return part;
}

Builder Builder::spotlight(Color color, float radius) const {
    return picture(Assets::sprite("ui/spotlight"))
        .named("Spotlight")
        .floating()
        .cover()
        .color(color)
        .rounded(radius);
}

Builder Builder::flag(float width, Sprite sprite) const {
    return picture(std::move(sprite)).named("Flag").size(width, width * 0.75F).rounded(width * 0.07F);
}

Builder Builder::coin(float size) const {
    return picture(Assets::sprite("ui/coin")).named("Coin").size(size, size);
}

Builder Builder::primaryButton(Icon icon, std::string text, Action action) const {
    PanelStyle glowing = raised(kOrange);
    glowing.top = Color::hex(0xFFA133);
    glowing.bottom = Color::hex(0xF5640C);
    glowing.shadowSize = 16;
    glowing.shadowColor = kOrange.withAlpha(0.3F);
    return button(icon, std::move(text), std::move(action)).plate(glowing);
}

// Buttons in a column share its width.
Builder Builder::button(Icon icon, std::string text, Action action, Color color) const {
    const float width =
        widget().flow == Widget::Flow::Column || widget().flow == Widget::Flow::Grid ? kFill : kFit;
    const Builder button = child(text, {width, kButtonHeight}).asRow(12).padding({28, 0, 30, kLip});
    button.icon(icon, 26);
    button.heading(std::move(text), 36);
    button.attach<DisabledLook>();
    return button.plate(raised(color)).onClick(std::move(action));
}

Builder Builder::roundButton(Icon icon, Action action, Color color, float size) const {
    const Builder button = child(action.name, vec2(size)).padding({0, 0, 0, kLip - 1});
    PanelStyle style = raised(color, kRound);
    style.lip = kLip - 1;
    button.icon(icon, size * 0.42F);
    button.attach<DisabledLook>();
    return button.plate(style).onClick(std::move(action));
}

Builder Builder::tab(std::string text, Action action, bool selected) const {
    PanelStyle resting = kPanel;
    resting.radius = 12;
    resting.shadowSize = 0;
    PanelStyle chosen = raised(kOrange, resting.radius);
    chosen.lip = 0;

    const Builder tab = child(text, {kFill, kTouchSize}).plate(resting).padding({14, 0});
    tab.stack().named("Selected").floating().plate(chosen).hidden(!selected);
    tab.heading(std::move(text), 30);
    return tab.onClick(std::move(action));
}

Builder Builder::card(Action action) const {
    return card().onClick(std::move(action));
}

Builder Builder::tile(Icon icon, std::string title, std::string note, Color color, Action action) const {
    const Builder tile = card(std::move(action)).named(title).fill().plate(tinted(color)).padding({18, 16});
    tile.icon(icon, 56).at(kTopLeft, {2, 2});
    const Builder words = tile.column(6).height(kFit).at(kBottomLeft);
    words.heading(std::move(title), 40).left();
    words.caption(note).left().wrapped().color(lighter(color, 0.75F)).hidden(note.empty());
    return tile;
}

Builder Builder::slider(float min, float max, Action onDrag) const {
    const Builder whole = child("Slider", {kFill, kTouchSize});
    auto& slider = whole.attach<Slider>(min, max);
    const Builder track = whole.stack().height(14).plate(flat(kNight, kRound));
    slider.filler = track.picture().color(kOrange).rounded(kRound);
    slider.filler->fit = Picture::Fit::Solid;
    slider.handle = whole.stack().size(36, 36).plate(raised(kWhite, kRound));
    slider.interactable = true;
    slider.onDrag = std::move(onDrag);
    slider.setValue(min);
    return whole;
}

Builder Builder::bar(Color color, float height) const {
    const PanelStyle track{.top = Color::hex(0x040918, 0.75F),
                           .radius = kRound,
                           .borderWidth = 1,
                           .borderColor = kMuted.withAlpha(0.2F)};
    const Builder bar = child("Bar", {kFill, height}).plate(track).padding(2);
    auto& slider = bar.attach<Slider>();
    slider.filler = bar.picture().named("Fill").color(color).rounded(kRound);
    slider.filler->fit = Picture::Fit::Solid;
    slider.setValue(0);
    return bar;
}

StatBar Builder::statBar(std::string name, Color color) const {
    const Builder whole = column(4).named(name).height(kFit);
    const Builder line = whole.row();
    line.caption(std::move(name)).grow().left();
    const Builder figure = line.heading("", 28);
    return {whole, whole.bar(color), figure};
}

Builder Builder::badge(std::string text, Color color) const {
    const Builder badge = heading(std::move(text), 24).named("Badge").height(32).padding({14, 0});
    const bool isPale = color.g > 0.7F && color.r > 0.7F;
    if (isPale) {
        badge.color(kNight);
        badge.node().get<Label>()->shadowColor.a = 0;
    }
    return badge.plate(leaning(color, 5));
}

Builder Builder::mark(Icon icon, Color color, float size) const {
    const Builder disc = child("Mark", vec2(size));
    disc.icon(icon, size * 0.54F);
    return disc.plate({.top = lighter(color, 0.12F), .bottom = darker(color, 0.12F), .radius = kRound});
}

Builder Builder::priceTag(std::string amount) const {
    const Builder tag = child("Price", {kFit, 38}).plate(kGlass).padding({42, 0, 16, 0});
    tag.heading(std::move(amount), 28).color(kGold);
    tag.coin(30).floating().at(kMiddleLeft, {5, 0});
    return tag;
}

Builder Builder::selectedMark() const {
    const Builder frame = child("Selected", vec2(kFill)).floating().plate(theme::outlined(kOrange));
    frame.mark(Icon::Check, kOrange, 32).at(kTopRight, {-8, 8});
    return frame;
}

Builder Builder::lockedMark(std::string howToOpen) const {
    const Builder shade = child("Locked", vec2(kFill)).floating().asColumn(8).padding(10);
    shade.icon(Icon::Lock, 38);
    if (!howToOpen.empty()) shade.caption(std::move(howToOpen)).wrapped().color(kWhite);
    return shade.plate(flat(kNight.withAlpha(0.66F)));
}

} // namespace drovana
