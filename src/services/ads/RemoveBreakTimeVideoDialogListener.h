#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// The break-time dialog, which asks for an interstitial and pauses the game until it is closed.
class RemoveBreakTimeVideoDialogListener : public Component {
public:
    Ref<Node> alertBoxBody;

    void closeDialogButtonClicked();

private:
    void onCreate() override;
    void onDestroy() override;

    void pauseGame();
};

} // namespace drovana
