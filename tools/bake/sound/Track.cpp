/*
 * Mixes signals into two channels, shapes the result and passes it to the Vorbis encoder. Every
 * change of length goes through resize, which keeps both channels equally long, and most steps
 * return the track so that they can be chained. Their order matters: echo and folding change the
 * loudness, so they belong before setLevel, while trim and the limiter in save compare with fixed
 * amplitudes and belong after it.
 */
#include "sound/Track.h"

#include <algorithm>

#include "sound/Reverb.h"
#include "sound/Vorbis.h"

namespace drovana::bake {
namespace {

constexpr double kLevelWindow = 0.2; // seconds
constexpr float kSilence = 0.001F;
constexpr float kCeiling = 0.6F;
constexpr float kLimiterAttack = 0.004F; // seconds from full gain to none
constexpr float kLimiterRelease = 0.15F; // and back

} // namespace

Track& Track::add(const Signal& signal, double at, float gain, float pan) {
    // Turns pan into an angle from 0 to a quarter turn, so that the power stays the same across
    // the range. In the middle both gains are about 0.707; at 1 the left is 0 and the right is 1.
    const float angle = (pan + 1) * kTurn / 8;
    mixInto(0, signal, samplesIn(at), gain * std::cos(angle));
    mixInto(1, signal, samplesIn(at), gain * std::sin(angle));
    return *this;
}

Track& Track::add(const Track& other, double at, float gain) {
    mixInto(0, other.channels[0], samplesIn(at), gain);
    mixInto(1, other.channels[1], samplesIn(at), gain);
    return *this;
}

Track& Track::reverberate(float amount, float decay) {
    if (amount <= 0) return *this;
    // Makes room for the echo to die away after the last sound.
    resize(size() + samplesIn(decay));
    Reverb hall(decay);
    for (std::size_t i = 0; i < size(); ++i) {
        const auto echo = hall.next(channels[0][i] + channels[1][i]);
        channels[0][i] += amount * echo[0];
        channels[1][i] += amount * echo[1];
    }
    return *this;
}

Track& Track::setLevel(float decibels) {
    const auto energyAt = [&](std::size_t i) {
        return static_cast<double>(channels[0][i] * channels[0][i] + channels[1][i] * channels[1][i]) / 2;
    };
    const std::size_t window = samplesIn(kLevelWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        // Slides the window along by adding the newest sample and taking off the one that leaves
        // it, 8820 samples back.
        energy += energyAt(i) - (i >= window ? energyAt(i - window) : 0);
        most = std::max(most, energy);
    }
    if (most <= 0) throw std::runtime_error("a sound is silent");

    // -14 decibels aims at a root mean square of about 0.2. The divisor is the full window even
    // for a shorter track, which counts as if padded with silence.
    const auto gain =
        static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(most / static_cast<double>(window)));
    for (Signal& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
    return *this;
}

Track& Track::loopAt(double seconds) {
    const std::size_t length = samplesIn(seconds);
    for (Signal& channel : channels) {
        // The remainder wraps a tail longer than the loop round more than once. The length must be
        // at least one sample.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    resize(length);
    return *this;
}

Track& Track::trim() {
    std::size_t length = size();
    while (length > 0 && peakAt(length - 1) < kSilence) --length;
    resize(length);
    return *this;
}

void Track::save(const Path& file) {
    limitPeaks();
    Job::write(file, encodeVorbis(channels[0], channels[1]));
}

float Track::peakAt(std::size_t sample) const {
    return std::max(std::abs(channels[0][sample]), std::abs(channels[1][sample]));
}

void Track::resize(std::size_t samples) {
    for (Signal& channel : channels) channel.resize(samples);
}

void Track::mixInto(std::size_t channel, const Signal& signal, std::size_t start, float gain) {
    resize(std::max(size(), start + signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) channels[channel][start + i] += gain * signal[i];
}

// The gain ramps go twice round the track, so that they also meet at a loop's seam.
void Track::limitPeaks() {
    const std::size_t count = size();
    Signal gains(count);
    // Peaks up to 0.6 keep a gain of 1, and a peak of 1.2 gets 0.5.
    for (std::size_t i = 0; i < count; ++i) gains[i] = kCeiling / std::max(kCeiling, peakAt(i));

    // Lets a gain exceed its neighbour's by one small step at most, 1 / 6615 for the release. It
    // only ever lowers gains, so the peaks stay under the ceiling.
    const auto ramp = [&](std::size_t from, std::size_t to, float seconds) {
        gains[to % count] = std::min(gains[to % count], gains[from % count] + 1 / (seconds * kSampleRate));
    };
    for (std::size_t i = 1; i < 2 * count; ++i) ramp(i - 1, i, kLimiterRelease);
    // Running backwards starts the ducking ahead of a peak rather than on it.
    for (std::size_t i = 2 * count; i > 0; --i) ramp(i, i - 1, kLimiterAttack);

    for (Signal& channel : channels) {
        for (std::size_t i = 0; i < count; ++i) channel[i] *= gains[i];
    }
}

} // namespace drovana::bake
