#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace drovana {

// The roof lamps' soft highlights in the floor, which slide over it as the camera moves.
class Varnish : public Drawable {
public:
    Varnish();

    void draw(DrawList& list) const override;

private:
    Material glow;
};

} // namespace drovana
