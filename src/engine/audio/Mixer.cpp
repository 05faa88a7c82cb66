/*
 * Plays sources through SDL_mixer, whose state is all held by Device; without one, each call on
 * Mixer returns at once. Device sends a clip either to the single music stream or to a free
 * channel, and notes in a Voice which source and role it plays for. stop() finds its sounds by
 * those voices, and update() uses them to pass on volume changes before it applies the pause.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Assets.h"
#include "engine/audio/AudioSource.h"
#include "platform/Log.h"

namespace drovana {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024; // 23 ms
constexpr int kChannels = 16;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

int levelOf(const AudioSource& source) {
    // Half volume gives 64 of SDL_mixer's 128.
    return static_cast<int>(std::clamp(source.volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

// SDL's audio output for as long as this lives.
struct Output {
    Output() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
            // Copied at once, because later SDL calls may overwrite the message. The destructor
            // does not run when a constructor throws, so the subsystem is closed here.
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error(reason);
        }
        Mix_AllocateChannels(kChannels);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

} // namespace

class Mixer::Device {
public:
    struct Voice {
        Ref<AudioSource> source;
        Role role = Role::Clip;

        bool is(const AudioSource& other, Role otherRole) const {
            return source.get() == &other && role == otherRole;
        }
        // SDL_mixer counts repeats after the first playing, so 0 plays once. A one-shot does not
        // repeat even if its source loops.
        int repeats() const { return role == Role::Clip && source->loops ? kForever : 0; }
    };

    void play(const Voice& voice, const SoundClip& clip) {
        if (clip.name.starts_with("music/")) {
            stream(voice, clip);
        } else {
            playDecoded(voice, clip);
        }
        // SDL_mixer starts a new sound unpaused, so one begun during a pause has to be paused as
        // well; it is heard after the resume.
        if (paused) pauseAll();
    }

    void stop(const AudioSource& source, Role role) {
        if (musicVoice.is(source, role)) music.reset();
        for (int channel = 0; channel < kChannels; ++channel) {
            // A voice stays in its slot after its sound ends, until the channel is used again.
            // Halting a channel that has finished does nothing.
            if (voices[channel].is(source, role)) Mix_HaltChannel(channel);
        }
    }

    void followVolumes() {
        if (music && musicVoice.source) Mix_VolumeMusic(levelOf(*musicVoice.source));
        for (int channel = 0; channel < kChannels; ++channel) {
            if (voices[channel].source) Mix_Volume(channel, levelOf(*voices[channel].source));
        }
    }

    void setPaused(bool pause) {
        if (pause == paused) return;
        paused = pause;
        if (paused) {
            pauseAll();
        } else {
            Mix_Resume(kAllChannels);
            Mix_ResumeMusic();
        }
    }

private:
    static void pauseAll() {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    }

    void stream(const Voice& voice, const SoundClip& clip) {
        // The new file is opened before the old music is freed. If that fails, the old music ends
        // all the same.
        music.reset(Mix_LoadMUS(Assets::path(clip.name).c_str()));
        if (!music) return Log::error("cannot play {}: {}", clip.name, Mix_GetError());

        musicVoice = voice;
        Mix_VolumeMusic(levelOf(*voice.source));
        Mix_PlayMusic(music.get(), voice.repeats());
    }

    void playDecoded(const Voice& voice, const SoundClip& clip) {
        auto& chunk = chunks[clip.name];
        // A failed load leaves the entry null, so the next play tries and logs again. A decoded
        // sound is kept as long as the device.
        if (!chunk) chunk.reset(Mix_LoadWAV(Assets::path(clip.name).c_str()));
        if (!chunk) return Log::error("cannot play {}: {}", clip.name, Mix_GetError());

        // The channel is picked first so that its volume can be set before the sound starts; it
        // would otherwise begin at the level of the last one. When all 16 are busy, the new sound
        // is dropped.
        const int channel = Mix_GroupAvailable(kAllChannels);
        if (channel < 0) return;
        voices[channel] = voice;
        Mix_Volume(channel, levelOf(*voice.source));
        Mix_PlayChannel(channel, chunk.get(), voice.repeats());
    }

    // Freeing a sound also halts it.
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* track) const { Mix_FreeMusic(track); }
    };

    // Must stay the first member: members are destroyed in reverse order, so the sounds are freed
    // before the audio is closed.
    Output output;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> chunks;
    std::array<Voice, kChannels> voices;
    std::unique_ptr<Mix_Music, Free> music;
    Voice musicVoice;
    bool paused = false;
};

Mixer::Mixer(bool openDevice) {
    if (!openDevice) return;
    try {
        device = std::make_unique<Device>();
    } catch (const std::runtime_error& error) {
        Log::warning("no sound: {}", error.what());
    }
}

// Defined here because the unique_ptr needs the complete Device to delete it.
Mixer::~Mixer() = default;

void Mixer::play(AudioSource& source, Role role, const SoundClip& clip) {
    if (device) device->play({&source, role}, clip);
}

void Mixer::stop(const AudioSource& source, Role role) {
    if (device) device->stop(source, role);
}

void Mixer::update(bool paused) {
    if (!device) return;
    device->followVolumes();
    device->setPaused(paused);
}

} // namespace drovana
