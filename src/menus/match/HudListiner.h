#pragma once

#include "match/hud/ButtonPanel.h"

namespace drovana {

// The handler for a pause button that stands on its own.
class HudListiner : public Component {
public:
    void onPause() { ButtonPanel::pause(); }
};

} // namespace drovana
