#pragma once

#include "engine/audio/AudioSource.h"

namespace drovana {

// The backboard's knock when the ball hits it.
class BoardSoundListiner : public Component {
public:
    Ref<AudioSource> sound;

private:
    void onContactStart(Collider& other) override;
};

} // namespace drovana
