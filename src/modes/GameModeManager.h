#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace drovana {

// Says what the player is doing, and draws the opponents of the three-round knockout.
class GameModeManager : public Component {
public:
    // Analytics reports these numbers.
    enum class GameMode {
        NONE = 0,
        QUICK_MATCH = 1,
        KNOCKOUT = 2,
        WORLDCUP = 3,
        WORLDMAP = 4,
        LEAGUE = 5,
        MAP = 6,
        QUARTERFINAL = 7,
        SEMIFINAL = 8,
        SUDDENDEATH = 9,
        FINAL = 10,
        TOURNAMENT = 11,
        TRAINING = 12,
        STORY = 13,
        CHALLENGES = 14,
    };

    static inline GameMode mode = GameMode::NONE;
    static inline const PerRun perRun{mode};

    // Empty for any round but 0, 1 and 2.
    static std::string KnockoutMatchTitle(int matchNumber);

    // Fills the hub's knockoutPlayingTeams with different clubs, none of them the player's.
    static void KnockoutRandomTeamSelection();

private:
    void onCreate() override;
};

} // namespace drovana
