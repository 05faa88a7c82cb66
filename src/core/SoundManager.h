#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace drovana {

// Plays all music and the short effects, on one music channel and three effect channels. Everything obeys
// the sound switch.
class SoundManager : public Component {
public:
    enum class SoundType { EFFECT, BG };

    static inline Ref<SoundManager> instance;

    // One clip of a list at random, but never the last of several.
    static SoundClip drawClip(const std::vector<SoundClip>& clips);

    std::vector<SoundClip> bgmusic;
    std::vector<SoundClip> menuBg;
    std::vector<SoundClip> goalSoundClip;
    SoundClip Whistle;
    SoundClip Throww;
    SoundClip buttonclick;
    SoundClip entrance;

    Ref<AudioSource> bg;
    Ref<AudioSource> effect_1;
    Ref<AudioSource> effect_2;
    Ref<AudioSource> effect_3;
    Ref<AudioSource> clockTicks;

    // An effect takes the first free channel, or else cuts off the first.
    void playsound(SoundType state, const SoundClip& clip, float volume);
    void playEffect(const SoundClip& clip) { playsound(SoundType::EFFECT, clip, 1); }

    void playinGameBgMusic();

    // A menu track that is already playing goes on.
    void playMenuBgMusic();

    // The music runs on in silence.
    void stopAllEffects();

    // With a haptic, which the sound switch does not stop.
    void playGoalSound();

    void playClockSound();
    void stopClockSound() { clockTicks->stop(); }

private:
    void onCreate() override;

    void stopEffectChannels();
    AudioSource& freeEffectChannel();
};

} // namespace drovana
