#pragma once

#include "core/DataHandler.h"
#include "modes/GameModeManager.h"
#include "modes/TrainingModeManager.h"

namespace drovana {

// Sets the three mode values together, so that nothing of the last mode leaks into the next match.
inline void enterMode(DataHandler::Mode hubMode, GameModeManager::GameMode gameMode,
                      TrainingModeManager::TraingMode subMode = TrainingModeManager::TraingMode::NULL_) {
    DataHandler::instance->mode = hubMode;
    GameModeManager::mode = gameMode;
    TrainingModeManager::mode = subMode;
}

} // namespace drovana
