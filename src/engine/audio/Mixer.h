#pragma once

#include <cstdint>
#include <memory>

#include "platform/Current.h"

namespace drovana {

class AudioSource;
struct SoundClip;

// Makes audio sources heard. Without a sound device it does nothing, and the game cannot tell.
// Clips under "music/" stream from their files, one at a time; the others are decoded when first played.
class Mixer : public Current<Mixer> {
public:
    enum class Role : std::uint8_t { Clip, OneShot };

    explicit Mixer(bool openDevice);
    ~Mixer();

    void play(AudioSource& source, Role role, const SoundClip& clip);
    void stop(const AudioSource& source, Role role);

    // Once a tick: follows the sources' volumes, and pauses or resumes everything.
    void update(bool paused);

private:
    class Device;

    std::unique_ptr<Device> device;
};

} // namespace drovana
