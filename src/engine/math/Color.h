/*
 * Holds a colour, opaque white by default, whose operations work on each channel separately and do
 * not clamp, so a `t` outside 0 to 1 extrapolates.
 */
#pragma once

#include <cstdint>

namespace drovana {

// Channels from 0 to 1, as displayed (not linear light), with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Red is in the highest of the three bytes: 0xFF8000 gives 1, 0.502 and 0. Bits above the
    // lowest 24 are ignored.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color mixedWith(Color other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }

    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }

    bool operator==(const Color&) const = default;
};

} // namespace drovana
