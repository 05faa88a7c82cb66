#pragma once

#include "modes/GameModeManager.h"

namespace drovana {

class Driver;
class InGameState;

struct MatchSetUp {
    static constexpr int kLevels = 14;

    GameModeManager::GameMode mode = GameModeManager::GameMode::QUICK_MATCH;
    int level = 7; // of the opponents' strength, as on the versus screen
    bool playsEntrance = true;
};

// Takes a short cut through the menus into the arena, as Brazil against Spain.
InGameState& enterMatch(Driver& driver, const MatchSetUp& setUp = {});

} // namespace drovana
