#pragma once

// The kit of parts that every screen is built from.
//
//     void buildShop(Builder ui) {
//         auto& shop = ui.attach<Shop>();
//         Frame screen = ui.screen("Kits");            // a row of at least 1224 x 520 units
//         screen.back(ACTION(shop, back));
//         screen.next("Next", ACTION(shop, next));
//         shop.preview = screen.panel("Your kit").width(360).picture();
//         Builder grid = screen.scrollColumn().grid(4);
//         for (int i = 0; i < 13; ++i) {
//             Builder card = grid.card(ACTION(shop, onkitClicked, i)).height(170);
//             card.picture();                          // child 0
//             card.priceTag("300").at(kBottom);        // child 1
//             shop.allbuttons.push_back(card);
//         }
//     }
//     catalog.addScreen({"Menu_Shop", buildShop, scenes::kMenus});
//
// A Builder is a handle on one node. A part adds exactly one child to it and returns that child's builder, so
// children are numbered in the order of the calls; a setting changes the node and returns the same builder.
// A builder converts to Ref<Node>, and to a Ref to the first Label, Picture, Slider or Button in it.
//
// A width or height is a number of units, kFit or kFill. Containers and pictures fill, except that a
// container in a column is only as high as its content until it is told to grow(). Texts and buttons fit.
// Hidden children take no room. Text that does not fit shrinks, down to the smallest size.

#include <string>

#include "content/kit/Icon.h"
#include "content/kit/Theme.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"

namespace drovana {

inline constexpr vec2 kTopLeft{0, 0};
inline constexpr vec2 kTop{0.5F, 0};
inline constexpr vec2 kTopRight{1, 0};
inline constexpr vec2 kMiddleLeft{0, 0.5F};
inline constexpr vec2 kCentre{0.5F, 0.5F};
inline constexpr vec2 kMiddleRight{1, 0.5F};
inline constexpr vec2 kBottomLeft{0, 1};
inline constexpr vec2 kBottom{0.5F, 1};
inline constexpr vec2 kBottomRight{1, 1};

class Dialog;
class Frame;
struct StatBar;

class Builder {
public:
    // Gives the node a widget if it has none. Implicit, so that a function of a Builder can build a template.
    Builder(Node& node);

    Node& node() const { return *target; }
    Widget& widget() const { return *target->get<Widget>(); }

    template <class T, class... Args>
    T& attach(Args&&... args) const {
        return target->add<T>(std::forward<Args>(args)...);
    }

    template <class T>
    operator Ref<T>() const {
        if constexpr (std::same_as<T, Node>) {
            return target;
        } else if constexpr (std::same_as<T, Label>) {
            return firstLabel();
        } else {
            return target->getInChildren<T>();
        }
    }

    // Roots. Each makes this node a canvas.

    Frame screen(std::string title) const;          // on the arena backdrop, hiding all that is under it
    Frame screenOverScene(std::string title) const; // on a veil, with the 3D scene showing through
    Dialog dialog(std::string title, float width = 620) const;
    Builder canvas(Layer layer) const; // bare, and lets touches through

    // Containers.

    Builder stack() const; // children lie on each other, placed with at()
    Builder row(float gap = theme::kGap) const;
    Builder column(float gap = theme::kGap) const;
    Builder grid(int columns, float gap = theme::kGap) const;
    Builder scrollRow(float gap = theme::kGap) const;    // fills; attaches a ScrollView
    Builder scrollColumn(float gap = theme::kGap) const; // likewise
    Builder panel() const;                               // a padded column on a plate
    Builder panel(std::string heading) const;            // filled from the top; child 0 is the heading
    Builder well() const;                                // a padded column in a dark hollow
    Builder card() const;                                // a padded stack on a brighter plate
    Builder tableRow(float height = 48) const;           // for cell() and the like; see theme::kOwnRow
    Builder spacer() const;                              // takes up a row's or column's spare length
    Builder divider() const;

    // Texts and pictures.

    Builder title(std::string text, float size = theme::kTitleSize) const;     // capitals
    Builder heading(std::string text, float size = theme::kHeadingSize) const; // capitals, also for numbers
    Builder text(std::string text, float size = theme::kTextSize) const;       // sentences, which wrap
    Builder caption(std::string text, float size = theme::kCaptionSize) const; // small, bold and muted
    Builder cell(std::string text, float width = kFill) const; // of a table; one that fills is set left
    Builder icon(Icon icon, float size = 30) const;
    Builder picture(Sprite sprite = {}) const;
    Builder backdrop() const;                                // the arena picture, over the whole of this node
    Builder spotlight(Color color, float radius = 12) const; // rays of light behind a showpiece, likewise
    Builder flag(float width = 64, Sprite sprite = {}) const;
    Builder coin(float size = 32) const;

    // Controls. A button's child 0 is its icon and child 1 its text.

    Builder primaryButton(Icon icon, std::string text, Action action) const;
    Builder button(Icon icon, std::string text, Action action, Color color = theme::kBlue) const;
    Builder roundButton(Icon icon, Action action, Color color = theme::kBlue,
                        float size = theme::kTouchSize) const;
    Builder tab(std::string text, Action action, bool selected = false) const; // child 0 shows when selected
    Builder card(Action action) const;
    Builder tile(Icon icon, std::string title, std::string note, Color color,
                 Action action) const; // a menu's
    Builder slider(float min, float max, Action onDrag = {}) const;

    // Indicators.

    Builder bar(Color color = theme::kOrange, float height = 16) const; // a Slider from 0 to 1
    StatBar statBar(std::string name, Color color = theme::kOrange) const;
    Builder badge(std::string text, Color color = theme::kOrange) const;
    Builder mark(Icon icon, Color color, float size = 36) const; // an icon on a disc
    Builder priceTag(std::string amount) const;                  // child 0 is the text
    Builder selectedMark() const;                         // frames this whole card and ticks its corner
    Builder lockedMark(std::string howToOpen = {}) const; // darkens this whole card

    // Settings of size and place.

    Builder size(float width, float height) const;
    Builder width(float width) const;
    Builder height(float height) const;
    Builder maxSize(float width, float height) const;
    Builder fit() const { return size(kFit, kFit); }
    Builder fill() const { return size(kFill, kFill); }
    Builder grow(float share = 1) const;                  // fills along its row or column
    Builder at(vec2 anchor, vec2 offset = vec2(0)) const; // the offset's y is downwards
    Builder centredOn(vec2 anchor, vec2 offset = vec2(0)) const;
    Builder floating() const; // over its parent's whole rectangle, outside the row or column
    Builder margin(Insets margin) const;
    Builder left() const; // itself and its text
    Builder right() const;

    // Settings of how children are arranged.

    Builder asRow(float gap = theme::kGap) const;
    Builder asColumn(float gap = theme::kGap) const;
    Builder asStack() const;
    Builder padding(Insets padding) const;
    Builder justify(float share) const; // 0 packs them at the start and 1 at the end; the default centres

    // Other settings.

    Builder named(std::string name) const;
    Builder tagged(std::string tag) const;
    Builder hidden(bool hide = true) const;
    Builder color(Color color) const; // of its text, icon or picture
    Builder plate(const PanelStyle& style) const;
    Builder opacity(float opacity) const;
    Builder rounded(float radius) const; // a picture's corners
    Builder cover() const;               // a picture fills its rectangle and is cropped
    Builder wrapped(bool wrap = true) const;
    Builder outlined(float width = 3) const; // text that stands over the 3D scene
    Builder blocking() const;                // no touch gets through it
    Builder onClick(Action action) const;    // makes any part a button
    Builder onHold(Action press, Action release) const;

private:
    Builder child(std::string name, vec2 size) const;
    Builder container(std::string name) const;
    Builder label(std::string text, Typeface typeface, float size) const;
    Builder arranged(Widget::Flow flow, float gap) const;
    Label* firstLabel() const;

    Node* target;
};

// A screen's body, which is a row, with the means to fill the zones round it.
class Frame : public Builder {
public:
    Frame(Builder root, std::string title);

    Builder back(Action action) const;
    Builder next(std::string text, Action action, Icon icon = Icon::Next) const;

    Builder titleText;
    Builder footerLeft; // rows on either side of the banner's strip, each at least 360 wide
    Builder footerRight;
};

// A dialog's content, which is a column.
class Dialog : public Builder {
public:
    Dialog(Builder box, Builder titleText);

    // A round button on the top right corner.
    Builder close(Action action) const;

    Builder box; // the whole plate, to be scaled in
    Builder titleText;
};

// A name and a figure above a bar.
struct StatBar {
    Builder whole;
    Builder bar;
    Builder figure;
};

} // namespace drovana
