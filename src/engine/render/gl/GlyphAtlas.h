#pragma once

#include <compare>
#include <map>

#include "engine/math/Rect.h"
#include "engine/render/gl/Object.h"
#include "engine/text/Typeface.h"

namespace drovana::gl {

// One texture with every glyph in use, each at the very size at which it is shown. Its corner at zero is
// white, so that plain shapes share a batch with text.
class GlyphAtlas {
public:
    // Lengths are in pixels.
    struct Key {
        Typeface typeface;
        char32_t character;
        float size;
        float outline;
        float shift;

        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the comparison that it defaults
        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        Rect box; // pixels from the pen
        Rect uv;
    };

    GlyphAtlas();

    // Empty when the atlas has no room for it.
    const Glyph& glyph(const Key& key);

    bool isFull() const { return full; }
    void clear();

    void bind() const { glBindTexture(GL_TEXTURE_2D, texture.id()); }

private:
    Glyph add(const Key& key);

    TextureObject texture;
    std::map<Key, Glyph> glyphs;
    ivec2 cursor{0};
    int shelfHeight = 0;
    bool full = false;
};

} // namespace drovana::gl
