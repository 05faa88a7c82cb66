#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace drovana {

// A music player apart from the SoundManager, on the AudioSource of its own node.
class MenuMusicController : public Component {
public:
    static inline Ref<MenuMusicController> mInstance;

    std::vector<SoundClip> menuMusicLoop;

    // Any one of the tracks, unless one is playing.
    void play();
    void stop();

private:
    void onStart() override;
};

} // namespace drovana
