/*
 * Picks a cell of the sheet from the time since startTime and moves the material's texture window
 * onto it, every frame.
 */
#include "core/effects/UVScrollForCrowd.h"

#include "engine/time/Time.h"

namespace drovana {
namespace {

constexpr float kRestartDelay = 2; // seconds

} // namespace

Routine UVScrollForCrowd::PlayAniamtion() {
    // Until this wait ends, onFrame goes on playing from the old startTime.
    co_await seconds(kRestartDelay);
    startTime = Time::now();
}

void UVScrollForCrowd::onFrame() {
    auto frame = static_cast<int>((Time::now() - startTime) * framesPerSecond);
    if (frame >= spriteCount) {
        startTime = Time::now();
        frame = 0;
    }
    const int cell = frame % (uvAnimationTileX * uvAnimationTileY);
    const vec2 place(cell % uvAnimationTileX, cell / uvAnimationTileX);
    const vec2 size = 1.0F / vec2(uvAnimationTileX, uvAnimationTileY);
    // Row 0 gets the largest y offset. With 4 columns and 2 rows, cell 5 is place (1, 1) and
    // offset (0.25, 0).
    spriteSheetMaterial->textureOffset = {size.x * place.x, 1 - size.y - size.y * place.y};
    spriteSheetMaterial->textureScale = size;
}

} // namespace drovana
