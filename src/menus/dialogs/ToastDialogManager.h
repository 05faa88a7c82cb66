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

    Ref<Node> background;
    Ref<Label> messageLabel;

    void CloseDialog();
    void OpenAchievementMenu();

private:
    static inline const PerRun perRun{message};

    void onCreate() override;
};

} // namespace drovana
