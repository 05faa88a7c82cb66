#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace drovana {

// The levels of the current story. Each is locked until the one before it has been won.
class SubStoryMenuManager final : public Component {
public:
    // By level, each within the level's button. It holds the opponent's name, and its flag as "Icon".
    std::vector<Ref<Node>> tickSprite;

    void nextButtonClicked();
    void backButtonClicked();

private:
    void onCreate() override;
};

} // namespace drovana
