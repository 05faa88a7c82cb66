#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Acts by its node's name: "Team1Name" and "Team2Name" label a team, and "PauseButton" pauses.
class HudScript : public Component {
public:
    void OnClick();

private:
    void onStart() override;
};

} // namespace drovana
