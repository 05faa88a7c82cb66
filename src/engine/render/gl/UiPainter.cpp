/*
 * Rebuilds the whole interface as one mesh for each picture and draws it batch by batch. paint()
 * lays out the widgets, build() adds the shapes and text of those that may show, and draw()
 * uploads the mesh and issues one call for each batch. Batches are drawn in the order in which
 * they were built, without a depth test of their own, so later ones cover earlier ones. Text quads
 * refer to places in the atlas, which must therefore stay unchanged from build() to draw().
 */
#include "engine/render/gl/UiPainter.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/UiShapes.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace drovana::gl {
namespace {

// Positions are in screen pixels with y pointing down. On a screen of 800 by 600, (0, 0) becomes
// (-1, 1) and (800, 600) becomes (1, -1).
constexpr const char* kVertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out highp vec2 uv;
out vec4 color;

void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4((position / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D image;
in highp vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    result = texture(image, uv) * color;
})";

constexpr float kShadowDrop = 0.06F;     // ems
constexpr float kLongestShadow = 3;      // units
constexpr float kSmallText = 40;         // pixels to the em, below which letters are placed finely
constexpr float kPlacesWithinAPixel = 3; // each is a glyph of its own in the atlas
constexpr float kOverhang = 48;          // units by which a shadow may reach beyond its widget

// Types other than float are normalised, so that colour bytes from 0 to 255 arrive as 0 to 1. The
// pointer refers to whichever array buffer is bound at the time.
void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(UiMesh::Vertex),
                          bufferOffset(offset));
}

template <class T>
void upload(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

// The negative inset grows the rectangle, so a widget just outside its clip is kept for the sake
// of its shadow.
bool mayShow(const Placement& placement) {
    const Rect reach = placement.toPixels(Insets(-kOverhang).inside(placement.rect));
    return placement.opacity > 0 && !reach.intersection(placement.clip).isEmpty();
}

} // namespace

UiPainter::UiPainter(TextureCache& textures) : textures(textures), program(kVertexShader, kFragmentShader) {
    glBindVertexArray(vertexLayout.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    // The vertex array records this binding but not that of GL_ARRAY_BUFFER, which is why draw()
    // binds only the vertex buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.id());
    describeAttribute(0, 2, GL_FLOAT, offsetof(UiMesh::Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(UiMesh::Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(UiMesh::Vertex, color));
    glBindVertexArray(0);
}

void UiPainter::paint(ivec2 size) {
    const Layout layout;
    build(layout);
    // Clearing makes the uvs already in the mesh stale, so all of it is built again, not just the
    // glyphs that found no room.
    if (atlas.isFull()) {
        atlas.clear();
        build(layout);
    }
    if (!mesh.indices.empty()) draw(size);
}

void UiPainter::build(const Layout& layout) {
    mesh.clear();
    for (const Placement& placement : layout.placements()) {
        if (!mayShow(placement)) continue;
        addShapes(mesh, placement);
        if (const Label* label = placement.node->get<Label>(); label && label->isShown())
            addLabel(placement, *label);
    }
}

void UiPainter::addLabel(const Placement& placement, const Label& label) {
    const TextBlock block = TextBlock::fitted(label, placement.widget->padding.inside(placement.rect));
    const Color fade = Color{}.withAlpha(label.color.a);
    mesh.begin(placement);
    // The layers go from back to front: shadow, outline, face. The shadow drops by 2.4 units at
    // size 40, but at size 60 the 3.6 is cut to 3.
    if (label.shadowColor.a > 0) {
        addGlyphs(placement, block, label.typeface,
                  {label.shadowColor * fade, label.outlineWidth,
                   std::min(block.size * kShadowDrop, kLongestShadow)});
    }
    if (label.outlineWidth > 0)
        addGlyphs(placement, block, label.typeface, {label.outlineColor * fade, label.outlineWidth});
    addGlyphs(placement, block, label.typeface, {label.color});
}

// Glyphs are made for the screen's own scale. At that scale they are set on whole pixels and stay crisp;
// while a tween scales or turns them they are filtered.
void UiPainter::addGlyphs(const Placement& placement, const TextBlock& block, Typeface typeface,
                          const Ink& ink) {
    Font& font = Fonts::get(typeface);
    const float scale = Layout::pixelsPerUnit();
    const Affine& toPixels = placement.toPixels;
    const bool isAtRest = toPixels.x == vec2(scale, 0) && toPixels.y == vec2(0, scale);
    // At a scale of 2, text of size 16 has 32 pixels to the em and gets three places within a
    // pixel; size 20 reaches 40 and gets one.
    const float places = block.size * scale < kSmallText ? kPlacesWithinAPixel : 1;

    for (const TextBlock::Line& line : block.lines) {
        vec2 pen = line.pen + vec2(0, ink.drop);
        for (const char32_t character : line.text) {
            const vec2 pixel = toPixels(pen);
            // With three places, 10.4 snaps to 31 / 3 = 10.33, which gives the whole pixel 10 and
            // a shift of 0.33. The shift is rounded again because the subtraction leaves an error
            // that varies with x, and equal shifts must ask the atlas for the same glyph.
            const float x = std::round(pixel.x * places) / places;
            const float shift = isAtRest ? std::round((x - std::floor(x)) * places) / places : 0;
            const vec2 origin = isAtRest ? toPixels.undo({std::floor(x), std::round(pixel.y)}) : pen;
            const auto& glyph =
                atlas.glyph({typeface, character, block.size * scale, ink.outline * scale, shift});
            if (!glyph.box.isEmpty())
                mesh.quad({origin + glyph.box.min / scale, origin + glyph.box.max / scale}, glyph.uv,
                          ink.color);
            // The pen itself is not snapped, so rounding does not add up along the line.
            pen.x += font.advance(character) * block.size;
        }
    }
}

void UiPainter::draw(ivec2 size) {
    const vec2 screen = Input::screenSize();
    program.use();
    glUniform2f(program.uniform("screenSize"), screen.x, screen.y);
    glBindVertexArray(vertexLayout.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    upload(GL_ARRAY_BUFFER, mesh.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    for (std::size_t i = 0; i < mesh.batches.size(); ++i) {
        const UiMesh::Batch& batch = mesh.batches[i];
        const std::size_t end =
            i + 1 < mesh.batches.size() ? mesh.batches[i + 1].firstIndex : mesh.indices.size();
        // Scales the clip from screen pixels to framebuffer pixels, which may differ in number.
        // Edges are rounded rather than sizes, so that clips sharing an edge still meet.
        const ivec2 min = glm::round(batch.clip.min * vec2(size) / screen);
        const ivec2 max = glm::round(batch.clip.max * vec2(size) / screen);
        // GL counts from the bottom: in a height of 1200, a clip from 200 to 500 starts at 700 and
        // is 300 high.
        glScissor(min.x, size.y - max.y, max.x - min.x, max.y - min.y);
        if (batch.texture) {
            textures.bind(batch.texture, TextureCache::Wrap::Clamp);
        } else {
            atlas.bind();
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - batch.firstIndex), GL_UNSIGNED_INT,
                       bufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace drovana::gl
