#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// The start screen, whose Play button appears after a while and leads to the menus.
class StartMenuListiner : public Component {
public:
    static constexpr float kPlayDelay = 5.5F; // seconds

    Ref<Node> playBtn;
    Ref<Node> loadingPanel;

    void onPlay();

private:
    void onCreate() override;

    void turnOn();
};

} // namespace drovana
