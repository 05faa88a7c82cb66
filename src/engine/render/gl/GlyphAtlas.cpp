/*
 * Packs glyph images into one single-channel texture, from left to right on shelves as high as
 * their tallest glyph. A glyph is rasterised and uploaded at its first request and found in the
 * map afterwards. Once one does not fit, isFull stays true until clear empties the texture and the
 * map together; glyphs must then be requested again.
 */
#include "engine/render/gl/GlyphAtlas.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace drovana::gl {
namespace {

constexpr int kSide = 2048; // texels; every OpenGL ES 3.0 driver offers this many
constexpr int kWhiteSide = 2;
constexpr int kGap = 2; // a blank texel round each glyph lets its edge filter smoothly

} // namespace

GlyphAtlas::GlyphAtlas() {
    bind();
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    // Coverage is stored in red alone; reading it in all four channels lets it multiply a
    // premultiplied colour.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Key& key) {
    const auto [entry, isNew] = glyphs.try_emplace(key);
    // An empty result is kept too, so a glyph that found no room is not tried again before clear.
    if (isNew) entry->second = add(key);
    return entry->second;
}

void GlyphAtlas::clear() {
    std::vector<std::uint8_t> texels(std::size_t{kSide} * kSide);
    for (std::size_t row = 0; row < kWhiteSide; ++row) std::fill_n(&texels[row * kSide], kWhiteSide, 255);
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());

    glyphs.clear();
    cursor = {kWhiteSide + kGap, kGap};
    shelfHeight = kWhiteSide;
    full = false;
}

GlyphAtlas::Glyph GlyphAtlas::add(const Key& key) {
    const GlyphImage image =
        Fonts::get(key.typeface).rasterise(key.character, key.size, key.outline, key.shift);
    if (image.coverage.empty()) return {};
    if (cursor.x + image.size.x + kGap > kSide) {
        cursor = {kGap, cursor.y + shelfHeight + kGap};
        shelfHeight = 0;
    }
    if (cursor.x + image.size.x + kGap > kSide || cursor.y + image.size.y + kGap > kSide) {
        full = true;
        return {};
    }

    bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, image.size.x, image.size.y, GL_RED,
                    GL_UNSIGNED_BYTE, image.coverage.data());

    // The frame takes in a blank texel on each side: a 10 by 12 glyph at cursor (4, 2) gets 12 by
    // 14 texels from (3, 1), and the next starts at x = 16.
    const vec2 framed = image.size + 2;
    const Glyph glyph{Rect::at(image.offset - 1, framed),
                      Rect::at(vec2(cursor - 1) / float{kSide}, framed / float{kSide})};
    cursor.x += image.size.x + kGap;
    shelfHeight = std::max(shelfHeight, image.size.y);
    return glyph;
}

} // namespace drovana::gl
