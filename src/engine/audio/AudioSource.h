#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace drovana {

// Plays a clip in real time, whatever the time scale, until it ends or this component is disabled.
class AudioSource : public Component {
public:
    SoundClip clip;
    float volume = 1; // 0 to 1; a change is heard at once
    bool loops = false;

    // From the start, in place of the clip that was playing.
    void play();

    // Over whatever else this source is playing.
    void playOnce(const SoundClip& other);

    void stop();

    // Counted in ticks, so that the answer is the same with or without a sound device.
    bool isPlaying() const;

private:
    void onDisable() override { stop(); }

    std::int64_t clipEnd = 0;    // tick
    std::int64_t oneShotEnd = 0; // tick
};

} // namespace drovana
