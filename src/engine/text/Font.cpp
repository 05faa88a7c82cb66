/*
 * Measures and draws glyphs through FreeType. Fonts starts the library and opens a Font for each
 * typeface on first use. A Font remembers advances in ems, which hold for every size, but draws a
 * glyph afresh on each call to rasterise.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/Assets.h"

namespace drovana {
namespace {

constexpr std::array kFiles{"fonts/title.otf", "fonts/body.ttf", "fonts/bold.ttf", "fonts/icons.ttf"};
constexpr float kSubpixels = 64; // FreeType's fixed point

void thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // On success this replaces the glyph and frees the old one; on failure the plain glyph
    // remains.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphImage imageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    // FreeType counts top upwards from the baseline, so a top of 9 becomes an offset of -9.
    GlyphImage image{.size = ivec2(bitmap.width, bitmap.rows), .offset = {glyph.left, -glyph.top}};
    for (std::ptrdiff_t y = 0; y < image.size.y; ++y) {
        // Rows may be padded, so the pitch and not the width leads to the next one.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.size.x);
    }
    return image;
}

} // namespace

Font::Font(FT_LibraryRec_* library, const std::string& file) : library(library) {
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw SetupError("the asset " + file + " is not a font");
}

Font::~Font() {
    FT_Done_Face(face);
}

float Font::advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        // Unscaled advances are in font units: 500 units at 1000 per em make 0.5.
        entry->second = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }
    return entry->second;
}

float Font::width(std::u32string_view text) {
    float sum = 0;
    for (const char32_t character : text) sum += advance(character);
    return sum;
}

GlyphImage Font::rasterise(char32_t character, float pixelsPerEm, float outline, float shift) {
    FT_Vector delta{static_cast<FT_Pos>(shift * kSubpixels), 0};
    // The transform stays on the face, so each call sets it anew. A shift of 0.25 becomes 16 of 64
    // parts.
    FT_Set_Transform(face, nullptr, &delta);

    FT_Glyph glyph = nullptr;
    // With both resolutions 0, FreeType assumes 72 dpi, where a point is one pixel.
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelsPerEm * kSubpixels), 0, 0) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) thicken(library, glyph, outline);

    GlyphImage image;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0)
        image = imageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    // Frees the bitmap glyph after success, or the untouched outline after a failed conversion.
    FT_Done_Glyph(glyph);
    return image;
}

Fonts::~Fonts() {
    // Fonts must go first: FT_Done_FreeType closes the remaining faces, and ~Font would then close
    // them again.
    fonts = {};
    if (library) FT_Done_FreeType(library);
}

Font& Fonts::get(Typeface typeface) {
    Fonts& self = current();
    const auto index = static_cast<std::size_t>(typeface);
    if (!self.library && FT_Init_FreeType(&self.library) != 0) throw SetupError("FreeType did not start");
    if (!self.fonts[index])
        self.fonts[index] = std::make_unique<Font>(self.library, Assets::path(kFiles[index]));
    return *self.fonts[index];
}

} // namespace drovana
