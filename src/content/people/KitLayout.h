#pragma once

// Where things are in a kit's picture, which art/pictures/kits draws.

#include "content/people/Sculptor.h"

namespace drovana::kitLayout {

// The flat colours.
enum class Swatch { White, Trim, Shorts, Shoe };

// Pixels from the top left.
inline vec2 pixel(vec2 at) {
    return {at.x / 256, 1 - at.y / 512};
}

inline Sculptor::Paint swatch(Swatch which, Color tint = {}) {
    return {tint, [which](vec3) { return pixel({24 + 48 * static_cast<float>(which), 372}); }};
}

inline Sculptor::Paint plain(Color color) {
    return swatch(Swatch::White, color);
}

// One panel, seen from the front, serves both sides.
inline Sculptor::Paint jersey() {
    return {{}, [](vec3 point) { return pixel({128 + 500 * point.x, 10 + 500 * (1.68F - point.y)}); }};
}

// One leg, from the inner seam on the left to the outer one on the right.
inline Sculptor::Paint shorts() {
    return {{}, [](vec3 point) { return pixel({20 + 1000 * point.x, 314 + 80 * (1.12F - point.y)}); }};
}

// `within` goes from (0, 0) at the digit's bottom left to (1, 1).
inline vec2 digit(int digit, vec2 within) {
    const vec2 cell{digit % 5, digit / 5};
    return pixel(vec2(8, 386) + (cell + vec2(0.1F + 0.8F * within.x, 1 - within.y)) * vec2(48, 62));
}

} // namespace drovana::kitLayout
