#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class Label;

// A short message that goes away by itself. Opening it sets the time scale to 1.
class ToastDialogManager final : public Component {
public:
    static constexpr const char* kTemplate = "Menus/ToastDialog";

    static inline std::string message;

    // For news that may come while the game stands still: the next toast leaves the time scale alone and goes
    // away after as long in real time.
    static inline bool inRealTime = false;

    Ref<Node> background;
    Ref<Label> messageLabel;

    void CloseDialog();
    void OpenAchievementMenu();

private:
    static inline const PerRun perRun{message, inRealTime};

    void onCreate() override;
    Routine closeInRealTime();
};

} // namespace drovana
