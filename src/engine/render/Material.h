#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace drovana {

// How a surface looks. Models share a material, so a change shows on all of them.
struct Material {
    enum class Blend { Opaque, Cutout, Transparent, Additive };

    // What lies flat on the ground is drawn in this order, before anything blended that stands on it.
    static constexpr int kPaintLayer = -4;
    static constexpr int kReflectionLayer = -3;
    static constexpr int kShadowLayer = -2;
    static constexpr int kMarkerLayer = -1;

    TexturePtr texture; // multiplies the colour, and repeats
    vec2 textureScale{1};
    vec2 textureOffset{0};
    Color color;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool twoSided = false;
    float gloss = 0; // 0 is matt and 1 is varnish

    // How strongly the ground (y = 0) mirrors it where the two meet. The image fades with height.
    float reflection = 0;

    // Solid surfaces are drawn before blended ones, and each kind from the lowest layer up.
    int layer = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

} // namespace drovana
