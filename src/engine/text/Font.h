#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/text/Typeface.h"
#include "platform/Current.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace drovana {

struct GlyphImage {
    ivec2 size{0};                      // pixels
    ivec2 offset{0};                    // from the pen on the baseline to the top left corner, y downwards
    std::vector<std::uint8_t> coverage; // top row first
};

// One font file. Its measures are unhinted, so that text takes the same room at every size of window.
class Font {
public:
    static constexpr float kCapHeight = 0.71F; // ems; near enough for each of the game's fonts

    Font(FT_LibraryRec_* library, const std::string& file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Ems.
    float advance(char32_t character);
    float width(std::u32string_view text);

    // `outline` thickens the glyph by that many pixels all round, and `shift` moves it right by part of one.
    GlyphImage rasterise(char32_t character, float pixelsPerEm, float outline = 0, float shift = 0);

private:
    FT_LibraryRec_* library;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

// Opens each font when it is first needed.
class Fonts : public Current<Fonts> {
public:
    Fonts() = default;
    ~Fonts();

    static Font& get(Typeface typeface);

private:
    FT_LibraryRec_* library = nullptr;
    std::array<std::unique_ptr<Font>, static_cast<std::size_t>(Typeface::kCount)> fonts;
};

} // namespace drovana
