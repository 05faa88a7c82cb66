/*
 * Answers questions about the screen by making a new Layout and walking through its placements.
 * Buttons and the stick count only if Layout::hit() at their centre comes back to them, so the
 * answer follows the same rules as a touch. Texts are fitted again to learn their bounds, then cut
 * by the clip and checked against plates above them. The list of screens needs no layout and asks
 * the Interface alone.
 */
#include "engine/ui/Survey.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Stick.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace drovana {
namespace {

const Label* shownText(const Node& node) {
    const Label* label = node.isActive() ? node.get<Label>() : nullptr;
    return label && label->isShown() && label->typeface != Typeface::Icons ? label : nullptr;
}

std::string firstText(const Node& node) {
    // The node's own text comes first, then that of its children, depth first.
    if (const Label* label = shownText(node)) return label->text;
    for (const Node* child : node.children()) {
        if (std::string text = firstText(*child); !text.empty()) return text;
    }
    return {};
}

// By a solid plate of a higher canvas, such as a dialog's box.
bool isCovered(const Layout& layout, const Placement& text, const Rect& pixels) {
    constexpr float kSolid = 0.9F;
    const Placement* end = layout.placements().data() + layout.placements().size();
    // `text` must be an element of the layout's own list, because the search runs from its address
    // to the end. Whatever comes later in the list lies higher.
    return std::any_of(&text + 1, end, [&](const Placement& above) {
        const Panel* panel = above.canvas != text.canvas ? above.node->get<Panel>() : nullptr;
        // The fainter end of the gradient decides: an alpha of 0.95 at an opacity of 0.9 gives
        // 0.855, which is not solid. Touching any part of the text is enough to cover it.
        return panel && std::min(panel->style.top.a, panel->style.bottom.a) * above.opacity >= kSolid &&
               !above.pixels().intersection(above.clip).intersection(pixels).isEmpty();
    });
}

// Of the nearest template that the node is part of.
std::string templateNameOf(const Node* node) {
    while (node && node->templateName().empty()) node = node->parent();
    return node ? node->templateName() : std::string();
}

} // namespace

std::vector<SurveyedButton> surveyButtons() {
    const Layout layout;
    std::vector<SurveyedButton> buttons;
    for (const Placement& placement : layout.placements()) {
        const Button* button = placement.node->get<Button>();
        if (!button || !button->isAvailable()) continue;
        const Rect rect = placement.pixels().intersection(placement.clip);
        // Compares addresses, which works because hit() points into this same list. The centre is
        // that of the visible part, so a button half scrolled away can still count.
        if (layout.hit(rect.centre()) != &placement) continue;
        buttons.push_back({placement.node->name, button->actionName(), firstText(*placement.node), rect});
    }
    return buttons;
}

std::vector<SurveyedText> surveyTexts() {
    const Layout layout;
    std::vector<SurveyedText> texts;
    for (const Placement& placement : layout.placements()) {
        const Label* label = shownText(*placement.node);
        if (!label || placement.opacity <= 0) continue;
        const TextBlock block = TextBlock::fitted(*label, placement.widget->padding.inside(placement.rect));
        const Rect whole = placement.toPixels(block.bounds);
        const Rect shown = whole.intersection(placement.clip);
        if (shown.isEmpty() || isCovered(layout, placement, shown)) continue;
        // Either the text was too big at its smallest size, or the clip has cut something off.
        texts.push_back({label->text, shown, !block.fits || shown != whole});
    }
    return texts;
}

std::vector<std::string> surveyScreens() {
    std::vector<std::string> names;
    for (const Canvas* canvas : Interface::current().canvases()) {
        // Two running canvases of one template give its name twice.
        if (std::string name = templateNameOf(&canvas->node()); !name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

std::optional<SurveyedStick> surveyStick() {
    const Layout layout;
    for (const Placement& placement : layout.placements()) {
        const Stick* stick = placement.node->get<Stick>();
        const vec2 centre = placement.pixels().centre();
        // The length of the transformed x axis is the number of pixels in a unit: at 1.5, a travel
        // of 64 becomes 96.
        if (stick && layout.hit(centre) == &placement)
            return SurveyedStick{centre, stick->travel * glm::length(placement.toPixels.x)};
    }
    return std::nullopt;
}

} // namespace drovana
