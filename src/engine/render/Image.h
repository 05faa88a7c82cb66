#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace drovana {

// Pixels in memory.
struct Image {
    ivec2 size{0};
    std::vector<std::uint8_t> pixels; // RGBA with straight alpha, top row first

    // Throws SetupError.
    static Image load(const std::string& pngFile);

    // Throws std::runtime_error.
    void save(const std::string& pngFile) const;

    // Counted from the top left.
    Color at(ivec2 pixel) const;

    void flipRows();
};

} // namespace drovana
