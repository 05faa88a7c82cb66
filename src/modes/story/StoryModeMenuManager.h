#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace drovana {

// The list of stories with their progress. Each is locked until the one before it is complete.
class StoryModeMenuManager final : public Component {
public:
    // Both by story. A bar holds a slider and its text, and lies within the story's button.
    std::vector<Ref<Node>> progressBar;
    std::vector<Ref<Node>> lockers;

    void backButtonClicked();

private:
    void onCreate() override;
};

} // namespace drovana
