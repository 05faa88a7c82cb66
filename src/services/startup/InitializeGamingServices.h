#pragma once

#include <string>

#include "core/SceneNames.h"
#include "engine/scene/Component.h"

namespace drovana {

// Starts the gaming services and, if that succeeds, loads a scene.
class InitializeGamingServices : public Component {
public:
    std::string environment = "production";
    std::string sceneName = scenes::kStart;

private:
    void onStart() override;
    void onAnswer(bool started);
};

} // namespace drovana
