#pragma once

#include "engine/render/UiMesh.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureCache.h"

namespace drovana {
class Label;
class Layout;
struct TextBlock;
} // namespace drovana

namespace drovana::gl {

// Draws the open canvases.
class UiPainter {
public:
    explicit UiPainter(TextureCache& textures);

    // Over the whole of the bound framebuffer, which has this size in pixels.
    void paint(ivec2 size);

private:
    // One drawing of a text: its shadow, its outline or its face. Lengths are in units.
    struct Ink {
        Color color;
        float outline = 0;
        float drop = 0;
    };

    void build(const Layout& layout);
    void addLabel(const Placement& placement, const Label& label);
    void addGlyphs(const Placement& placement, const TextBlock& block, Typeface typeface, const Ink& ink);
    void draw(ivec2 size);

    TextureCache& textures;
    GlyphAtlas atlas;
    Program program;
    VertexArray vertexLayout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
    UiMesh mesh;
};

} // namespace drovana::gl
