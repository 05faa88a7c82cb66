#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace drovana {

// No component starts while the world is suspended, and a full-screen ad's own buttons must still answer.
bool Button::isAvailable() const {
    const bool isReady = hasStarted() || World::current().isSuspended();
    return interactable && isRunning() && isReady && !node().isBeingDestroyed();
}

} // namespace drovana
