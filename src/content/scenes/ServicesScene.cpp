#include "content/Hub.h"
#include "content/scenes/Scenes.h"
#include "core/SceneNames.h"
#include "engine/scene/Scene.h"

namespace drovana {

void buildServicesScene() {
    addHub();
    loadScene(scenes::kStart);
}

} // namespace drovana
