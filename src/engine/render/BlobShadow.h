#pragma once

#include "engine/render/Drawable.h"

namespace drovana {

// A soft shadow on the ground (y = 0) under its node, which spreads and fades as the node rises. It
// hides with the node's Model, if there is one.
class BlobShadow : public Drawable {
public:
    explicit BlobShadow(float radius = 0.55F) : radius(radius) {}

    float radius;
    float strength = 0.55F; // the opacity of its middle, on the ground

    void draw(DrawList& list) const override;
};

} // namespace drovana
