/*
 * Routes music to one channel that is muted by volume and effects to three channels that are
 * stopped outright. The play methods ask the sound switch on each call, so nothing here reacts
 * until the next call after the switch changes.
 */
#include "core/SoundManager.h"

#include <algorithm>

#include "core/ControllerScript.h"
#include "core/Singleton.h"
#include "core/VibrationManager.h"
#include "engine/math/Random.h"

namespace drovana {
namespace {

constexpr float kMusicVolume = 0.7F;

void playOn(AudioSource& channel, const SoundClip& clip, float volume) {
    channel.clip = clip;
    channel.volume = volume;
    channel.play();
}

} // namespace

SoundClip SoundManager::drawClip(const std::vector<SoundClip>& clips) {
    // The empty case is taken out first, as it would ask for a number between 0 and -1.
    return clips.empty() ? SoundClip{} : clips[Random::integer(0, static_cast<int>(clips.size()) - 1)];
}

void SoundManager::playsound(SoundType state, const SoundClip& clip, float volume) {
    const bool isMusic = state == SoundType::BG;
    if (ControllerScript::isSoundOn()) {
        playOn(isMusic ? *bg : freeEffectChannel(), clip, volume);
    } else if (isMusic) {
        // With the sound off, a request silences its own kind instead: music loses its volume but
        // keeps its place, effects stop.
        bg->volume = 0;
    } else {
        stopEffectChannels();
    }
}

void SoundManager::playinGameBgMusic() {
    if (ControllerScript::isSoundOn()) playsound(SoundType::BG, drawClip(bgmusic), kMusicVolume);
}

void SoundManager::playMenuBgMusic() {
    if (!ControllerScript::isSoundOn()) return;
    // The volume is restored even when the track stays, since stopAllEffects() may have left it
    // running at 0.
    bg->volume = kMusicVolume;
    if (std::ranges::find(menuBg, bg->clip) == menuBg.end())
        playsound(SoundType::BG, drawClip(menuBg), kMusicVolume);
}

void SoundManager::stopAllEffects() {
    bg->volume = 0;
    stopEffectChannels();
}

void SoundManager::playGoalSound() {
    if (ControllerScript::isSoundOn()) playEffect(drawClip(goalSoundClip));
    VibrationManager::callVibration(VibrationManager::VibrationState::Success);
}

void SoundManager::playClockSound() {
    // stopAllEffects() does not touch clockTicks; stopClockSound() ends the ticking.
    if (ControllerScript::isSoundOn()) clockTicks->play();
}

void SoundManager::onCreate() {
    node().keepAcrossScenes();
    // A surplus copy has its node destroyed by claimInstance(), so it must not start music.
    if (claimInstance(instance, *this)) playMenuBgMusic();
}

void SoundManager::stopEffectChannels() {
    for (const Ref<AudioSource>& channel : {effect_1, effect_2, effect_3}) channel->stop();
}

AudioSource& SoundManager::freeEffectChannel() {
    for (const Ref<AudioSource>& channel : {effect_1, effect_2, effect_3}) {
        if (!channel->isPlaying()) return *channel;
    }
    return *effect_1;
}

} // namespace drovana
