#include "sound/Reverb.h"

namespace drovana::bake {
namespace {

// In samples. Primes, so that no echoes pile up.
constexpr std::array kDiffuserLengths{173, 307, 443, 619};
constexpr std::array kLineLengths{1361, 1613, 1931, 2239, 2617, 2971, 3389, 3821};

constexpr float kDiffusion = 0.62F;
constexpr float kBrightness = 0.55F; // of the walls, from 0 to 1
constexpr float kInputGain = 0.25F;

// Keeps a dying echo out of the denormal numbers, which are very slow.
constexpr float kFloor = 1e-15F;

} // namespace

void Reverb::Line::push(float sample) {
    samples[position] = sample + kFloor;
    if (++position == samples.size()) position = 0;
}

Reverb::Reverb(float decay) {
    for (const int length : kDiffuserLengths) diffusers.push_back({Signal(length), kDiffusion});
    for (const int length : kLineLengths) {
        lines.push_back({Signal(length), std::pow(0.001F, static_cast<float>(length) / kSampleRate / decay)});
    }
}

std::array<float, 2> Reverb::next(float input) {
    for (Line& diffuser : diffusers) {
        const float stored = input + diffuser.feedback * diffuser.oldest();
        input = diffuser.oldest() - diffuser.feedback * stored;
        diffuser.push(stored);
    }

    std::array<float, 2> output{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].damped += kBrightness * (lines[i].oldest() - lines[i].damped);
        output[i % 2] += lines[i].damped;
    }

    const float shared = (output[0] + output[1]) * 2 / kLineLengths.size();
    for (Line& line : lines) line.push(kInputGain * input + line.feedback * (line.damped - shared));
    return output;
}

} // namespace drovana::bake
