#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class InGameState;

// Keeps both scores in its node's Label.
class ScoreHUD : public Component {
private:
    void onStart() override;
    void onLateFrame() override;

    Ref<InGameState> inGame;
};

} // namespace drovana
