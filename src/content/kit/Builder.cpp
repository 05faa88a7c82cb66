// The builder's containers and settings. Its other parts are in Parts.cpp and its roots in Frames.cpp.

#include "content/kit/Builder.h"

#include "engine/ui/ScrollView.h"

namespace drovana {
namespace {

using Flow = Widget::Flow;

constexpr float kScrollPadding = 10; // room for the items' shadows and the scroll bar

// Lets a setting be repeated without adding a second component: onClick() and onHold() on one node
// share a single Button.
template <class T>
T& getOrAdd(Node& node) {
    T* present = node.get<T>();
    return present ? *present : node.add<T>();
}

// A root, or a node whose parent has no widget, counts as lying in a stack.
Flow flowOfParent(const Node& node) {
    const Widget* parent = node.parent() ? node.parent()->get<Widget>() : nullptr;
    return parent ? parent->flow : Flow::Stack;
}

// Searches the node itself, then its children depth first in order. Icons are labels too, so they
// are passed over: on a button, whose child 0 is the icon, this finds the text.
Label* firstTextIn(const Node& node) {
    if (auto* label = node.get<Label>(); label && label->typeface != Typeface::Icons) return label;
    for (const Node* child : node.children()) {
        if (Label* label = firstTextIn(*child)) return label;
    }
    return nullptr;
}

Builder alignedAt(Builder part, float x) {
    part.widget().anchor.x = x;
    if (auto* label = part.node().get<Label>()) label->align.x = x;
    return part;
}

} // namespace

// Every builder passes through here, which is why widget() can dereference without a check. Copies
// refer to the same node, so settings can be const and still change it. The node must outlive its
// builders.
Builder::Builder(Node& node) : target(&node) {
    getOrAdd<Widget>(node);
}

Builder Builder::child(std::string name, vec2 size) const {
    return Builder(target->addChild(std::move(name))).size(size.x, size.y);
}

// The height depends on this node's flow at the moment of the call, so asRow() or asColumn() has
// to come before the children are added. A row made inside a column fills the width and fits its
// height.
Builder Builder::container(std::string name) const {
    return child(std::move(name), {kFill, widget().flow == Flow::Column ? kFit : kFill});
}

Builder Builder::arranged(Flow flow, float gap) const {
    widget().flow = flow;
    widget().gap = gap;
    return *this;
}

// Falls back to any label, so a part that holds only an icon can still be coloured. The result may
// be null.
Label* Builder::firstLabel() const {
    Label* text = firstTextIn(*target);
    return text ? text : target->getInChildren<Label>();
}

Builder Builder::stack() const {
    return container("Stack");
}

Builder Builder::row(float gap) const {
    return container("Row").asRow(gap);
}

Builder Builder::column(float gap) const {
    return container("Column").asColumn(gap);
}

Builder Builder::grid(int columns, float gap) const {
    const Builder grid = container("Grid").arranged(Flow::Grid, gap);
    grid.widget().columns = columns;
    return grid;
}

// fill() replaces the fitted height that a row gets inside a column.
Builder Builder::scrollRow(float gap) const {
    const Builder view = row(gap).named("Scroll").fill().padding({kScrollPadding, kScrollPadding + 4});
    view.attach<ScrollView>(ScrollView::Horizontal);
    return view;
}

// justify(0) starts the content at the top; the default would centre it.
Builder Builder::scrollColumn(float gap) const {
    const Builder view =
        column(gap).named("Scroll").fill().justify(0).padding({kScrollPadding + 4, kScrollPadding});
    view.attach<ScrollView>(ScrollView::Vertical);
    return view;
}

Builder Builder::spacer() const {
    return child("Spacer", vec2(kFill));
}

Builder Builder::size(float width, float height) const {
    widget().size = {width, height};
    return *this;
}

// Writes the other dimension back unchanged, so width() and height() can be chained in either
// order, whereas size() replaces both.
Builder Builder::width(float width) const {
    return size(width, widget().size.y);
}

Builder Builder::height(float height) const {
    return size(widget().size.x, height);
}

Builder Builder::maxSize(float width, float height) const {
    widget().maxSize = {width, height};
    return *this;
}

// Reads the parent's flow now, so the parent must be arranged first. In a column the height fills
// and the width is kept; in any other flow it is the reverse. A stack in a column, fitted at
// first, thus takes a share of the spare height.
Builder Builder::grow(float share) const {
    widget().flex = share;
    return flowOfParent(*target) == Flow::Column ? height(kFill) : width(kFill);
}

Builder Builder::at(vec2 anchor, vec2 offset) const {
    widget().anchor = anchor;
    widget().offset = offset;
    return *this;
}

// Moves the pivot as well, so the part's middle lands on the anchor: at kTopRight it straddles the
// corner. at() alone leaves the pivot as it was.
Builder Builder::centredOn(vec2 anchor, vec2 offset) const {
    widget().pivot = kCentre;
    return at(anchor, offset);
}

Builder Builder::floating() const {
    widget().floats = true;
    return *this;
}

Builder Builder::margin(Insets margin) const {
    widget().margin = margin;
    return *this;
}

Builder Builder::left() const {
    return alignedAt(*this, 0);
}

Builder Builder::right() const {
    return alignedAt(*this, 1);
}

Builder Builder::asRow(float gap) const {
    return arranged(Flow::Row, gap);
}

Builder Builder::asColumn(float gap) const {
    return arranged(Flow::Column, gap);
}

Builder Builder::asStack() const {
    return arranged(Flow::Stack, 0);
}

Builder Builder::padding(Insets padding) const {
    widget().padding = padding;
    return *this;
}

Builder Builder::justify(float share) const {
    widget().justify = share;
    return *this;
}

Builder Builder::named(std::string name) const {
    target->name = std::move(name);
    return *this;
}

Builder Builder::tagged(std::string tag) const {
    target->setTag(std::move(tag));
    return *this;
}

Builder Builder::hidden(bool hide) const {
    target->setActive(!hide);
    return *this;
}

// A picture counts only if it is on this very node; otherwise the first text beneath takes the
// colour. With neither, nothing changes.
Builder Builder::color(Color color) const {
    if (auto* picture = target->get<Picture>()) {
        picture->color = color;
    } else if (Label* label = firstLabel()) {
        label->color = color;
    }
    return *this;
}

// Replaces the whole style, so a second call keeps nothing of the first one's border or radius.
Builder Builder::plate(const PanelStyle& style) const {
    getOrAdd<Panel>(*target).style = style;
    return *this;
}

Builder Builder::opacity(float opacity) const {
    widget().opacity = opacity;
    return *this;
}

// Looks for the picture through getInChildren, so it also works on a part that wraps one, unlike
// color().
Builder Builder::rounded(float radius) const {
    Ref<Picture>(target->getInChildren<Picture>())->radius = radius;
    return *this;
}

Builder Builder::cover() const {
    Ref<Picture>(target->getInChildren<Picture>())->fit = Picture::Fit::Cover;
    return *this;
}

Builder Builder::wrapped(bool wrap) const {
    Ref<Label>(firstLabel())->wraps = wrap;
    return *this;
}

Builder Builder::outlined(float width) const {
    const Ref<Label> label = firstLabel();
    label->outlineWidth = width;
    label->outlineColor = theme::kNight;
    return *this;
}

Builder Builder::blocking() const {
    widget().blocksTouches = true;
    return *this;
}

// Replaces an earlier click action but leaves the press and release actions of onHold() in place.
Builder Builder::onClick(Action action) const {
    getOrAdd<Button>(*target).onClick = std::move(action);
    return *this;
}

// Sets both actions together, so an empty one clears what was there; a click action stays.
Builder Builder::onHold(Action press, Action release) const {
    auto& button = getOrAdd<Button>(*target);
    button.onPress = std::move(press);
    button.onRelease = std::move(release);
    return *this;
}

} // namespace drovana
