#pragma once

#include <array>

#include "Job.h"
#include "sound/Signal.h"

namespace drovana::bake {

// Stereo sound that grows to hold whatever is mixed into it.
class Track {
public:
    Track() = default;
    explicit Track(const Signal& signal) { add(signal); }
    Track(Signal left, Signal right) : channels{std::move(left), std::move(right)} {}

    // `pan` runs from -1 (left) to 1 (right).
    Track& add(const Signal& signal, double at = 0, float gain = 1, float pan = 0);
    Track& add(const Track& other, double at = 0, float gain = 1);

    // Mixes in the echo of a hall, which dies away in `decay` seconds.
    Track& reverberate(float amount, float decay);

    // Scales the track so that its loudest fifth of a second has this level, in decibels below full scale.
    Track& setLevel(float decibels);

    // Cuts the track to this length and mixes the rest into its start, so that it repeats without a seam.
    Track& loopAt(double seconds);

    // Drops the silence at the end.
    Track& trim();

    // Ducks the peaks far enough for music, crowd and an effect to play together, and writes Ogg Vorbis.
    void save(const Path& file);

private:
    std::size_t size() const { return channels[0].size(); }
    float peakAt(std::size_t sample) const;
    void resize(std::size_t samples);
    void mixInto(std::size_t channel, const Signal& signal, std::size_t start, float gain);
    void limitPeaks();

    std::array<Signal, 2> channels;
};

} // namespace drovana::bake
