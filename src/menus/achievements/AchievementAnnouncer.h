#pragma once

#include <vector>

#include "core/AchievementManager.h"
#include "engine/scene/Component.h"

namespace drovana {

// Opens a pop-up for each newly unlocked achievement, one after another. It lives in the menu scene only,
// because a pop-up sets the time running and would restart a paused match.
class AchievementAnnouncer final : public Component {
private:
    void onFrame() override;

    std::vector<AchievementManager::AchievementNames> waiting;
    Ref<Node> popUp;
};

} // namespace drovana
