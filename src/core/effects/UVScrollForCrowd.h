#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace drovana {

// Loops through a sheet of crowd pictures, on every model that shares the material.
class UVScrollForCrowd : public Component {
public:
    MaterialPtr spriteSheetMaterial;
    int spriteCount = 1;
    int uvAnimationTileX = 1; // columns
    int uvAnimationTileY = 1; // rows
    float framesPerSecond = 1;

    // Starts the sheet over, two seconds from now.
    Routine PlayAniamtion();

private:
    void onFrame() override;

    double startTime = 0; // seconds of game time
};

} // namespace drovana
