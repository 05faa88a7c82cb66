/*
 * Adds a canvas to the current Interface from its creation hook.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Interface.h"

namespace drovana {

void Canvas::onCreate() {
    Interface::current().add(*this);
}

} // namespace drovana
