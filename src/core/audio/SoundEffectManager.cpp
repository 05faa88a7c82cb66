/*
 * Runs the crowd's loop on one of two players, chosen by game mode, and the short sounds on the
 * node's own AudioSource.
 */
#include "core/audio/SoundEffectManager.h"

#include "core/ControllerScript.h"
#include "core/Singleton.h"
#include "core/SoundManager.h"
#include "modes/GameModeManager.h"
#include "platform/Log.h"

namespace drovana {

void SoundEffectManager::playCrowdSound() {
    if (ControllerScript::isSoundOn()) crowd().play();
}

void SoundEffectManager::stopCrowdSound() {
    // Does not ask the sound switch, so a crowd that began before it went off can still be
    // stopped.
    crowd().stop();
}

void SoundEffectManager::playGoalSound() {
    playOnce(SoundManager::drawClip(goalSoundClip));
}

void SoundEffectManager::onCreate() {
    if (!claimInstance(mInstance, *this)) Log::info("DESTROY");
}

// Chosen anew on each call: if the mode changes between play and stop, the stop reaches the other
// player.
AudioSource& SoundEffectManager::crowd() const {
    const bool isQuickMatch = GameModeManager::mode == GameModeManager::GameMode::QUICK_MATCH;
    return isQuickMatch ? *QuickModeSoundPlayer : *InMatchCrowdSoundPlayer;
}

void SoundEffectManager::playOnce(const SoundClip& clip) {
    auto* source = node().get<AudioSource>();
    if (source && ControllerScript::isSoundOn()) source->playOnce(clip);
}

} // namespace drovana
