/*
 * Builds the start scene by instantiating one screen, the start menu.
 */
#include "content/scenes/Scenes.h"
#include "content/screens/services/ServiceScreens.h"
#include "engine/scene/Scene.h"

namespace drovana {

void buildStartScene() {
    instantiate(screens::kStartMenu);
}

} // namespace drovana
