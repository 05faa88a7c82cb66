#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace drovana {

// Gives the arena's backdrop and the ground around the court one of five looks, at random.
class GroundTextures : public Component {
public:
    static inline int TexturesNumber = 1;
    static inline const PerRun perRun{TexturesNumber};

    MaterialPtr bg;
    MaterialPtr ground;

private:
    void onStart() override;
};

} // namespace drovana
