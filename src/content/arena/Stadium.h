#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace drovana {

// The materials that the parts of the scenery share. It colours them to go with whichever floor is laid.
class Stadium : public Component {
public:
    const MaterialPtr lines = makeMaterial();
    const MaterialPtr seats = makeMaterial({.lit = false});
    const MaterialPtr crowd = makeMaterial({.blend = Material::Blend::Cutout, .lit = false});
    const MaterialPtr trim = makeMaterial({.lit = false}); // strips of light
    const MaterialPtr padding = makeMaterial({.gloss = 0.4F, .reflection = 0.4F});

private:
    void onCreate() override { matchFloor(); }
    void onLateFrame() override { matchFloor(); }

    void matchFloor();

    const Texture* matchedFloor = nullptr;
};

} // namespace drovana
