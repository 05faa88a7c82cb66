#pragma once

#include "menus/results/EndScreen.h"

namespace drovana {

// The end of a run of the shooting game. It pays a quick match's coins, whatever the score.
class ShootingMatchEndListiner final : public EndScreen {
public:
    // With an interstitial.
    void okclicked();

    static void restartButtonClicked();
    static void QuitMatchButtonClicked();
    static void PlayButtonClicked() { QuitMatchButtonClicked(); }

private:
    void conclude() override;
};

} // namespace drovana
