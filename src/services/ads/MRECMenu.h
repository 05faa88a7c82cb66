#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace drovana {

// The inactivity menu, which pauses the game around a centred MREC until the player continues.
class MRECMenu : public Component {
public:
    static inline bool isMrecMenuVisible = false;
    static inline bool canShowMRECMenu = true;
    static inline const PerRun perRun{isMrecMenuVisible, canShowMRECMenu};

    void GameOnClicked();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void restoreTimeScale();

    std::optional<float> timeScaleFound;
};

} // namespace drovana
