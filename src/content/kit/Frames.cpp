// The builder's roots: the frame of a screen and the box of a dialog.

#include "content/kit/Builder.h"
#include "engine/Assets.h"

namespace drovana {

using namespace theme;

namespace {

constexpr float kBodyInset = 4; // between the body and the bars above and below it
constexpr float kTitleBandHeight = 76;

Builder addBody(Builder root) {
    const Insets bars{kMargin, kTopBarHeight + kBodyInset, kMargin, kFooterHeight + kBodyInset};
    return root.row().named("Body").margin(bars).maxSize(kLargestBody.x, kLargestBody.y);
}

// The back button, if one comes, takes the first place.
Builder addTitle(Builder root, std::string title) {
    const Builder bar = root.row(18).named("Top bar").height(kTopBarHeight).at(kTopLeft).justify(0);
    bar.margin({kMargin, 0, kMargin + kHeaderWidth + kGap, 0});
    bar.stack().named("Back").fit().hidden();
    const Builder words = bar.column(2).width(kFit);
    const Builder text = words.title(std::move(title)).left();
    words.stack().size(72, 5).left().plate({.top = kOrange, .bottom = kGold, .slant = 1, .sideways = true});
    words.hidden(text.node().get<Label>()->text.empty());
    return text;
}

Builder addFooter(Builder root, vec2 corner) {
    const float inner = kBannerStrip.x / 2 + 12;
    const Builder half = root.row(12).named("Footer").height(kFooterHeight).at(corner).justify(corner.x);
    half.widget().region = Rect::at({corner.x / 2, 0}, {0.5F, 1});
    return half.margin(corner.x == 0 ? Insets(kMargin, 0, inner, 4) : Insets(inner, 0, kMargin, 4));
}

} // namespace

Builder Builder::canvas(Layer layer) const {
    if (!target->get<Canvas>()) attach<Canvas>();
    target->get<Canvas>()->layer = layer;
    return *this;
}

Builder Builder::backdrop() const {
    return picture(Assets::sprite("ui/backdrop")).named("Backdrop").floating().cover();
}

Frame Builder::screen(std::string title) const {
    canvas(Layer::Screen).blocking().backdrop();
    target->get<Canvas>()->opaque = true;
    return {*this, std::move(title)};
}

Frame Builder::screenOverScene(std::string title) const {
    return {canvas(Layer::Screen).blocking().plate(kVeil), std::move(title)};
}

Dialog Builder::dialog(std::string title, float width) const {
    PanelStyle solid = kPanel;
    solid.top = Color::hex(0x213773);
    solid.bottom = Color::hex(0x111E45);
    solid.radius = 24;
    solid.shadowSize = 30;

    canvas(Layer::Dialog).blocking().plate(kVeil);
    const Builder box = column(0).named("Box").size(width, kFit).plate(solid);
    box.margin({kMargin, kMargin, kMargin, kBannerStrip.y});
    const Builder band = box.column(4).height(kTitleBandHeight + 10).padding({kTouchSize, 18, kTouchSize, 0});
    const Builder titleText = band.title(title, 50);
    band.stack().size(72, 5).plate({.top = kOrange, .bottom = kGold, .slant = 1, .sideways = true});
    band.hidden(title.empty());
    return {box, titleText};
}

Frame::Frame(Builder root, std::string title)
    : Builder(addBody(root)),
      titleText(addTitle(root, std::move(title))),
      footerLeft(addFooter(root, kBottomLeft)),
      footerRight(addFooter(root, kBottomRight)) {}

Builder Frame::back(Action action) const {
    const Builder place = titleText.node().parent()->parent()->child(0);
    return place.hidden(false).roundButton(Icon::Back, std::move(action)).named("Back");
}

// Its icon follows the text, as it points onwards.
Builder Frame::next(std::string text, Action action, Icon icon) const {
    const Builder button = footerRight.primaryButton(icon, std::move(text), std::move(action));
    if (icon == Icon::Next) button.node().child(0).setParent(&button.node());
    return button.padding({44, 0, 40, button.widget().padding.bottom});
}

Dialog::Dialog(Builder box, Builder titleText)
    : Builder(box.column(20).named("Content").padding({32, 20, 32, 30})), box(box), titleText(titleText) {}

Builder Dialog::close(Action action) const {
    return box.roundButton(Icon::Close, std::move(action), kRed)
        .named("Close")
        .floating()
        .at(kTopRight, {18, -18});
}

} // namespace drovana
