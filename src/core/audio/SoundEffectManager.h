#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace drovana {

// The crowd of an arena. Its one-shots play on an AudioSource of its own node.
class SoundEffectManager : public Component {
public:
    static inline Ref<SoundEffectManager> mInstance;

    std::vector<SoundClip> goalSoundClip;
    SoundClip whistleSoundClip;
    SoundClip playerTackleSound;
    Ref<AudioSource> InMatchCrowdSoundPlayer;
    Ref<AudioSource> QuickModeSoundPlayer;

    void playCrowdSound();
    void stopCrowdSound();
    void playGoalSound();
    void playWhistleSound() { playOnce(whistleSoundClip); }
    void playTackleSound() { playOnce(playerTackleSound); }

private:
    void onCreate() override;
    void onStart() override { playCrowdSound(); }

    AudioSource& crowd() const;
    void playOnce(const SoundClip& clip);
};

} // namespace drovana
