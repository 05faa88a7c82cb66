#pragma once

#include "match/hud/ButtonPanel.h"

namespace drovana {

// An alternative button panel to go beside a HudManager. It offers the dunk from farther out, and opens a
// quick match in the low view.
class HudmanagerScript : public ButtonPanel {
public:
    Ref<Label> dunkNo; // dunks left

    static void HideHudScoresInTrainingMode();

private:
    void onStart() override;
    void onLateFrame() override;

    void updatePassAndBlockButtons();
    void updateDunkButton();
};

} // namespace drovana
