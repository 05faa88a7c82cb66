#pragma once

#include "modes/GameModeManager.h"
#include "modes/TrainingModeManager.h"

// What the match asks about the running mode.
namespace drovana::modes {

inline bool isQuickMatch() {
    return GameModeManager::mode == GameModeManager::GameMode::QUICK_MATCH;
}

// The tutorial, or the challenge ladder.
inline bool isTraining() {
    return GameModeManager::mode == GameModeManager::GameMode::TRAINING;
}

inline bool isOnChallengeLadder() {
    return TrainingModeManager::mode == TrainingModeManager::TraingMode::CHALLENGES;
}

// The mode of the ChallengeController, which no menu leads to.
inline bool isOldChallenge() {
    return GameModeManager::mode == GameModeManager::GameMode::CHALLENGES;
}

// Anything but a real match: there is no clock, no celebration and no scoreboard.
inline bool isPractice() {
    return isTraining() || isOldChallenge();
}

} // namespace drovana::modes
