/*
 * Shows one cell of a sheet by scaling the texture to a cell and moving its offset. Play() starts
 * a routine that steps the offset with game time, and isPlaying keeps a second one from starting
 * beside it.
 */
#include "core/effects/AnimatedTextureUV.h"

#include "core/effects/OwnMaterial.h"
#include "engine/time/Time.h"

namespace drovana {

void AnimatedTextureUV::Play() {
    if (isPlaying || !hasCells() || !node().isActive()) return;
    isPlaying = true;
    run(play());
}

void AnimatedTextureUV::Stop() {
    stopPlaying();
    if (!setAtEnd) SetFrame(0);
}

void AnimatedTextureUV::SetFrame(int index) {
    // There is no material until onStart() has taken one, so earlier calls do nothing.
    if (!material) return;
    const vec2 cell = material->textureScale;
    const vec2 place(index % colCount, index / rowCount);
    // Rows count down from the top while the offset counts up. On a 4 by 4 sheet, index 5 is
    // column 1, row 1: offset 0.25, 0.5.
    material->textureOffset = {cell.x * place.x, 1 - cell.y - cell.y * place.y};
}

void AnimatedTextureUV::onEnable() {
    SetFrame(0);
    if (playOnAwake) Play();
}

void AnimatedTextureUV::onStart() {
    if (!hasCells()) {
        if (auto* model = node().get<Model>()) model->setEnabled(false);
        return;
    }
    material = takeOwnMaterial(node());
    if (material) material->textureScale = 1.0F / vec2(rowCount, colCount);
    SetFrame(0);
}

Routine AnimatedTextureUV::play() {
    float progress = 0; // through the present cell, 0 to 1
    // hasCells() is asked again before a repeat, because with no cells the inner loop would never
    // wait and this one would spin within a single frame.
    do {
        for (int index = 0; index < totalCells;) {
            SetFrame(index);
            progress += Time::delta() * fps;
            // Slow frames skip cells and keep the remainder: 0.25 s at 10 fps moves on 2 cells and
            // carries 0.5.
            index += static_cast<int>(progress);
            progress = glm::fract(progress);
            co_await nextFrame();
        }
    } while (loop && hasCells());
    isPlaying = false;
}

void AnimatedTextureUV::stopPlaying() {
    stopRoutines();
    // A stopped routine never reaches its own reset, and Play() would refuse to start again.
    isPlaying = false;
}

} // namespace drovana
