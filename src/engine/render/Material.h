#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace drovana {

// How a surface looks. Models share a material, so a change shows on all of them.
struct Material {
    enum class Blend { Opaque, Cutout, Transparent, Additive };

    TexturePtr texture; // multiplies the colour, and repeats
    vec2 textureScale{1};
    vec2 textureOffset{0};
    Color color;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool twoSided = false;
    float gloss = 0; // 0 is matt and 1 is varnish

    // Blended surfaces are drawn from the lowest layer up, and within a layer from far to near.
    int layer = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

} // namespace drovana
