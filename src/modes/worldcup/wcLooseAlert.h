#pragma once

#include "modes/worldcup/WorldCupDialog.h"

namespace drovana {

// Offers to replay a world-cup match that was not won, for coins.
class wcLooseAlert final : public WorldCupDialog {
public:
    void okButtonClicked() override;

private:
    void onCreate() override;
};

} // namespace drovana
