#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class Label;

// A dialog that holds the game paused, and whose button reads as loading for a moment before it says OK.
class IOSRateMenuSupportManager : public Component {
public:
    Ref<Label> txt_Loading;
    Ref<Label> txt_Ok;

    void okButtonCLicked();

private:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void showLoading(bool isLoading);

    float timer = 1;
};

} // namespace drovana
