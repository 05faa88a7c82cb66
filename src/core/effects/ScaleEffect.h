#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Pops its node in with a bounce, also while the game is paused.
class ScaleEffect : public Component {
public:
    bool scalefromZero = false;
    bool scalefromZero_y = false; // the height alone

private:
    void onStart() override;
};

} // namespace drovana
