#pragma once

#include "core/SceneNames.h"
#include "engine/scene/Scene.h"

namespace drovana {

// Loads a scene after a delay.
class LoadSceneManager : public Component {
public:
    float delay = 3; // seconds of game time
    std::string sceneName = scenes::kStart;

private:
    void onStart() override { after(delay, &LoadSceneManager::LoadScene); }

    void LoadScene() { loadScene(sceneName); }
};

} // namespace drovana
