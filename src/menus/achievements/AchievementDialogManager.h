#pragma once

#include "core/AchievementManager.h"
#include "engine/scene/Component.h"

namespace drovana {

// The notice of an unlocked achievement, which grows in and closes itself.
class AchievementDialogManager final : public Component {
public:
    // What the next pop-up announces.
    static inline AchievementManager::AchievementNames achievement{};

    Ref<Node> background;

    void OpenAchievementMenu();
    void CloseDialog();

private:
    static inline const PerRun perRun{achievement};

    void onCreate() override;
};

} // namespace drovana
