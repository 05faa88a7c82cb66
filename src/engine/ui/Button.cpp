#include "engine/ui/Button.h"

#include "engine/scene/Node.h"

namespace drovana {

bool Button::isAvailable() const {
    return interactable && isRunning() && !node().isBeingDestroyed();
}

} // namespace drovana
