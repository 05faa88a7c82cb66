/*
 * Renders a score voice by voice, gives each voice its own echo and level, and mixes them into one
 * Ogg Vorbis file. Program and drum voices share one FluidSynth instance that is reset before each
 * of them, while synthesised voices are copies of one hit laid along a Track. The mix is then
 * folded into a loop or trimmed.
 */
#include "sound/Music.h"

#include <algorithm>
#include <memory>

#include <fluidsynth.h>

#include "sound/Hits.h"
#include "sound/Score.h"
#include "sound/Track.h"

namespace drovana::bake {
namespace {

constexpr int kDrumChannel = 9;
constexpr double kRingOut = 3;       // seconds after the last bar
constexpr float kHallDecay = 1.5F;   // seconds
constexpr float kMusicLevel = -14;   // decibels
constexpr float kVelocitySpread = 5; // keeps repeated notes from sounding mechanical

struct KeyChange {
    std::size_t sample;
    int key;
    int velocity; // 0 releases the key
};

std::vector<KeyChange> keyChangesOf(const Score::Voice& voice) {
    Dice dice;
    std::vector<KeyChange> changes;
    for (const Score::Note& note : voice.notes) {
        // Truncation keeps the change small: an accent of 122 reaches at most 126, within MIDI's
        // 127. The dice start from a fixed seed, so each bake gives the same velocities.
        const int velocity = note.velocity + static_cast<int>(kVelocitySpread * dice.noise());
        changes.push_back({samplesIn(note.start), note.key, velocity});
        if (voice.kind != Score::Voice::Kind::Drum)
            changes.push_back({samplesIn(note.start + note.length), note.key, 0});
    }
    // Rendering only moves forward, so the changes must be in time order. A stable sort keeps a
    // release ahead of a later note on the same sample, which it could otherwise cut off.
    std::ranges::stable_sort(changes, {}, &KeyChange::sample);
    return changes;
}

// Plays one voice at a time, dry, so that each can be given its own level.
class Sampler {
public:
    explicit Sampler(const Path& soundFont) {
        // The synth reads these settings when it is created, so they come first. Echo is left to
        // Track.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        synth.reset(new_fluid_synth(settings.get()));
        if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
            throw std::runtime_error(soundFont.string() + " is not a sound font");
        }
    }

    // Renders up to each key change before sending it. The length must reach past the last change,
    // or the final count would be negative.
    Track play(const Score::Voice& voice, double seconds) {
        const int channel = prepare(voice);
        Signal left(samplesIn(seconds));
        Signal right(left.size());
        std::size_t done = 0;
        const auto renderUpTo = [&](std::size_t sample) {
            const auto count = static_cast<int>(sample - done);
            fluid_synth_write_float(synth.get(), count, &left[done], 0, 1, &right[done], 0, 1);
            done = sample;
        };
        for (const KeyChange& change : keyChangesOf(voice)) {
            renderUpTo(change.sample);
            fluid_synth_noteon(synth.get(), channel, change.key, change.velocity);
        }
        renderUpTo(left.size());
        return {std::move(left), std::move(right)};
    }

private:
    // Returns the channel to play on.
    int prepare(const Score::Voice& voice) {
        constexpr int kPanControl = 10;
        const int channel = voice.kind == Score::Voice::Kind::Drum ? kDrumChannel : 0;
        // Clears the notes and controls of the voice before, so it must precede the settings
        // below.
        fluid_synth_system_reset(synth.get());
        if (channel != kDrumChannel) fluid_synth_program_change(synth.get(), channel, std::stoi(voice.sound));
        // Pan -1, 0 and 1 become 1, 64 and 127.
        fluid_synth_cc(synth.get(), channel, kPanControl, 64 + static_cast<int>(63 * voice.pan));
        return channel;
    }

    // Declared before the synth so that it is destroyed after it, as FluidSynth needs.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                            delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

Track playSynthesised(const Score::Voice& voice) {
    const Signal hit = hits::named(voice.sound);
    Track track;
    // Velocity serves as plain gain here; only the ratios between notes matter, as setLevel
    // rescales the whole part.
    for (const Score::Note& note : voice.notes)
        track.add(hit, note.start, static_cast<float>(note.velocity), voice.pan);
    return track;
}

} // namespace

void bakeScore(Job& job, const Path& file, const Path& soundFont, const Path& assets) {
    const Score score = Score::parse(job.read(file));
    Sampler sampler(job.input(soundFont));

    Track mix;
    for (const Score::Voice& voice : score.voices) {
        const bool isSynthesised = voice.kind == Score::Voice::Kind::Synth;
        Track part = isSynthesised ? playSynthesised(voice) : sampler.play(voice, score.length + kRingOut);
        mix.add(part.reverberate(voice.reverb, kHallDecay).setLevel(voice.level));
    }

    const Path name = file.filename().replace_extension("ogg");
    if (score.loops) {
        // Folding comes first because the tail adds to the loudness that setLevel measures.
        mix.loopAt(score.length).setLevel(kMusicLevel).save(assets / "music" / name);
    } else {
        // trim compares with a fixed threshold, so the level comes first.
        mix.setLevel(kMusicLevel).trim().save(assets / "sounds" / name);
    }
}

} // namespace drovana::bake
