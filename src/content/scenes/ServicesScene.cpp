#include "content/scenes/Scenes.h"
#include "core/SceneNames.h"
#include "engine/scene/Scene.h"

namespace drovana {

void buildServicesScene() {
    loadScene(scenes::kStart);
}

} // namespace drovana
