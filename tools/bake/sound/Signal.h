#pragma once

// The building blocks of synthesised sound. Times are in seconds and frequencies in hertz.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace drovana::bake {

constexpr int kSampleRate = 44100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// One channel of samples.
using Signal = std::vector<float>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// The signal that a function of time describes, asked sample by sample.
template <class Function>
Signal synthesise(float seconds, Function valueAt) {
    Signal signal(samplesIn(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = valueAt(static_cast<float>(i) / kSampleRate);
    return signal;
}

// An envelope that rises at once and falls to a third in `life`.
inline float strike(float time, float life) {
    constexpr float kRise = 0.0006F;
    return std::fmin(time / kRise, 1.0F) * std::exp(-time / life);
}

// An envelope that rises smoothly for `rise`, and falls for `fall` to end at `length`.
inline float swell(float time, float rise, float fall, float length) {
    const float height = std::fmax(0.0F, std::fmin(1.0F, std::fmin(time / rise, (length - time) / fall)));
    return height * height * (3 - 2 * height);
}

// Random numbers that are the same on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed = 1) : state(seed * 2654435761U + 1) {}

    float between(float low, float high) {
        state ^= state << 13U;
        state ^= state >> 17U;
        state ^= state << 5U;
        return low + (high - low) * static_cast<float>(state >> 8U) / (1U << 24U);
    }
    float noise() { return between(-1, 1); }

private:
    std::uint32_t state;
};

// Each call gives the next sample, so the frequency may glide.
class Oscillator {
public:
    float sine(float frequency) { return std::sin(kTurn * advance(frequency)); }
    float saw(float frequency) { return 2 * advance(frequency) - 1; }

private:
    float advance(float frequency) {
        phase += frequency / kSampleRate;
        if (phase >= 1) phase -= 1;
        return phase;
    }

    float phase = 0;
};

// A resonant filter of the state-variable kind, which may be retuned while it runs.
class Filter {
public:
    explicit Filter(float frequency, float resonance = 0.7F) : damping(1 / resonance) { tune(frequency); }

    void tune(float frequency) {
        gain = std::tan(kTurn / 2 * frequency / kSampleRate);
        scale = 1 / (1 + gain * (gain + damping));
    }

    float lowPass(float input) { return step(input).low; }
    float bandPass(float input) { return step(input).band * damping; }
    float highPass(float input) { return step(input).high; }

private:
    struct Outputs {
        float low, band, high;
    };

    Outputs step(float input) {
        const float high = (input - (gain + damping) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return {low, band, high};
    }

    float damping;
    float gain = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

} // namespace drovana::bake
