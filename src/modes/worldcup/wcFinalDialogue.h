#pragma once

#include "modes/worldcup/WorldCupDialog.h"

namespace drovana {

// The result of the final. Its first opening pays the prize.
class wcFinalDialogue final : public WorldCupDialog {
public:
    void okButtonClicked() override;
    void closeButtonClicked() override;

private:
    void onCreate() override;
};

} // namespace drovana
