#pragma once

#include "engine/scene/PerRun.h"

namespace drovana {

// The score of the last match, for the summary and end screens.
struct GameStatsScript {
    static inline int ownTeamGoals = 0;
    static inline int otherTeamGoals = 0;
    static inline const PerRun perRun{ownTeamGoals, otherTeamGoals};

    static void resetStatsData() { ownTeamGoals = otherTeamGoals = 0; }
};

} // namespace drovana
