/*
 * Paints a line of text once into a texture of its own, then queues that as one transparent quad
 * whenever it is drawn. The texture is white with the letters in its alpha, so the quad's colour
 * can change without painting again.
 */
#include "engine/render/TextModel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace drovana {
namespace {

constexpr float kPixelsPerEm = 64;
constexpr float kCapPixels = Font::kCapHeight * kPixelsPerEm;
constexpr int kMargin = 20; // pixels round the capitals, with room for accents and tails

void stamp(Texture& texture, const GlyphImage& glyph, ivec2 pen) {
    for (int i = 0; i < glyph.size.x * glyph.size.y; ++i) {
        const ivec2 at = pen + glyph.offset + ivec2(i % glyph.size.x, i / glyph.size.x);
        // Whatever falls beyond the margins is cut off, which keeps the index below within the
        // pixels.
        if (at != glm::clamp(at, ivec2(0), texture.size - 1)) continue;
        std::uint8_t& alpha = texture.pixels[4 * (at.y * texture.size.x + at.x) + 3];
        // Where glyph boxes overlap, the larger value keeps one from erasing the other.
        alpha = std::max(alpha, glyph.coverage[i]);
    }
}

TexturePtr letter(std::string_view text) {
    Font& font = Fonts::get(Typeface::Title);
    const std::u32string characters = decodeUtf8(text);

    auto texture = std::make_shared<Texture>();
    texture->size = ivec2(font.width(characters) * kPixelsPerEm, kCapPixels) + 2 * kMargin;
    for (int i = 0; i < texture->size.x * texture->size.y; ++i) {
        texture->pixels.insert(texture->pixels.end(), {255, 255, 255, 0});
    }

    float pen = kMargin;
    for (const char32_t character : characters) {
        // Rows count downwards, so the baseline lies kMargin above the bottom. Only the stamp is
        // rounded; the pen keeps its fraction.
        stamp(*texture, font.rasterise(character, kPixelsPerEm),
              {std::lround(pen), texture->size.y - kMargin});
        pen += font.advance(character) * kPixelsPerEm;
    }
    return texture;
}

} // namespace

void TextModel::draw(DrawList& list) const {
    if (text.empty()) return;
    if (text != letteredText) {
        lettering = letter(text);
        letteredText = text;
    }
    const Pose pose = node().pose();
    // Scaled so that kCapPixels come out as height; the margins add to the quad's size.
    const vec2 half = vec2(lettering->size) * (height / kCapPixels / 2);
    list.beginQuads({.texture = lettering, .blend = Material::Blend::Transparent, .layer = layer},
                    pose.position);
    list.addQuad(pose, {-half, half}, color);
}

} // namespace drovana
