/*
 * Keeps references to the opened canvases in order and works out from them, at each call, which
 * are running, how they stack and what an opaque one hides. References whose canvas is gone are
 * dropped when the next one is added or raised, and skipped until then.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fingers.h"

namespace drovana {

Interface::Interface() : fonts(std::make_unique<Fonts>()), fingers(std::make_unique<Fingers>()) {}

Interface::~Interface() = default;

void Interface::tick() {
    fingers->tick();
}

void Interface::add(Canvas& canvas) {
    std::erase_if(opened, [](const Ref<Canvas>& earlier) { return !earlier; });
    opened.emplace_back(canvas);
}

void Interface::raise(Canvas& canvas) {
    std::erase_if(opened, [&](const Ref<Canvas>& other) { return !other || other.get() == &canvas; });
    opened.emplace_back(canvas);
}

std::vector<Canvas*> Interface::canvases() const {
    std::vector<Canvas*> running;
    for (const Ref<Canvas>& canvas : opened) {
        if (canvas && canvas->isRunning()) running.push_back(canvas.get());
    }
    // The sort is stable, so canvases of one layer keep their order in `opened`, which is what
    // raise() relies on.
    std::ranges::stable_sort(running, {}, &Canvas::layer);
    return running;
}

std::vector<Canvas*> Interface::uncoveredCanvases() const {
    std::vector<Canvas*> uncovered;
    for (Canvas* canvas : canvases()) {
        if (canvas->opaque) uncovered.clear();
        uncovered.push_back(canvas);
    }
    return uncovered;
}

bool Interface::coversScene() const {
    return std::ranges::any_of(canvases(), &Canvas::opaque);
}

} // namespace drovana
