#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

namespace drovana {

// Shows a sprite in the scene, in its node's xy plane. It reads from the -z side.
class SpriteModel : public Drawable {
public:
    Sprite sprite; // nothing shows without one
    Color color;
    vec2 pivot{0.5F}; // the point that lies on the node, from (0, 0) at the bottom left to (1, 1)
    float pixelsPerUnit = 100;
    int layer = 0; // as a material's

    // In world units, before the node's scale.
    vec2 size() const { return sprite.size() / pixelsPerUnit; }

    void draw(DrawList& list) const override;
};

} // namespace drovana
