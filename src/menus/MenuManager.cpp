#include "menus/MenuManager.h"

#include "engine/tween/Tween.h"

namespace drovana {

void MenuManager::setVisibleAnimated(Node& widget) {
    scaleFrom(widget, {0, 1, 1}, {.duration = 0.7F});
}

void MenuManager::onStart() {}

} // namespace drovana
