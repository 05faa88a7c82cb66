#pragma once

#include <array>

#include "sound/Signal.h"

namespace drovana::bake {

// The echo of a hall, from delay lines that all feed each other.
class Reverb {
public:
    // Seconds in which the echo falls by 60 decibels.
    explicit Reverb(float decay);

    // Left and right.
    std::array<float, 2> next(float input);

private:
    struct Line {
        Signal samples;
        float feedback = 0;
        float damped = 0;
        std::size_t position = 0;

        float oldest() const { return samples[position]; }
        void push(float sample);
    };

    std::vector<Line> diffusers;
    std::vector<Line> lines;
};

} // namespace drovana::bake
