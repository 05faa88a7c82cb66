#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Quality.h"

namespace drovana {

// Draws the world as its main camera sees it, and the interface on top. It needs a current OpenGL ES 3.0
// context with a depth buffer for as long as it lives. Drawing changes nothing in the game.
class Renderer {
public:
    // What suits the current context.
    static Quality suitableQuality();

    explicit Renderer(Quality quality = suitableQuality());
    ~Renderer();

    // Into the bound framebuffer, which has this size in pixels. Throws SetupError.
    void draw(ivec2 size);

    // Of the scene, in the last picture.
    int trianglesDrawn() const { return triangles; }

private:
    struct Parts;

    void drawScene(ivec2 size);
    void drawSceneMultisampled(ivec2 size);

    Quality quality;
    std::unique_ptr<Parts> parts;
    int drawnScene = -1;
    int triangles = 0;
};

} // namespace drovana
