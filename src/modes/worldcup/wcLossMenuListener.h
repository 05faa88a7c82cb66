#pragma once

#include "modes/worldcup/WorldCupDialog.h"

namespace drovana {

// Tells the player that the world cup goes on without them, and offers to end the run.
class wcLossMenuListener final : public WorldCupDialog {
public:
    void okButtonClicked() override;

private:
    void onCreate() override;
};

} // namespace drovana
