#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace drovana {

// A picture, either a PNG file that is decoded when it is first drawn or pixels that code supplies.
// Texture coordinates have (0, 0) at the bottom left.
struct Texture {
    ivec2 size{0}; // pixels
    std::string file;
    std::vector<std::uint8_t> pixels; // RGBA with straight alpha, top row first; empty for a file
    int revision = 0;                 // raise it after changing the pixels
    std::function<void()> beforeDraw; // if set, brings the pixels up to date for each picture that shows them
};

using TexturePtr = std::shared_ptr<Texture>;

// A named part of a texture.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect area{{0, 0}, {1, 1}}; // texture coordinates

    explicit operator bool() const { return texture != nullptr; }
    vec2 size() const { return texture ? area.size() * vec2(texture->size) : vec2(0); } // pixels
};

} // namespace drovana
