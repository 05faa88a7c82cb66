#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// A hand-over to the arena that dresses the opponent while it waits.
class ShiftScreen : public Component {
public:
    float timetoShift = 2; // seconds of game time
    Ref<Node> loading;

private:
    void onCreate() override;

    static void LoadTeams();
    void shift();
};

} // namespace drovana
