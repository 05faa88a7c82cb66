#include "content/kit/Icon.h"

#include <algorithm>
#include <array>

#include "engine/Assets.h"
#include "engine/text/Font.h"

namespace drovana {
namespace {

constexpr std::array kDrawings{"ui/icons/ball", "ui/icons/hoop", "ui/icons/shirt"};
constexpr int kPixelsPerEm = 96;
constexpr int kRim = 2; // blank pixels round the glyph

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(channel * 255);
}

} // namespace

Sprite iconSprite(Icon icon, Color color) {
    if (isDrawing(icon)) return Assets::sprite(kDrawings[static_cast<std::size_t>(icon)]);

    const GlyphImage glyph = Fonts::get(Typeface::Icons).rasterise(static_cast<char32_t>(icon), kPixelsPerEm);
    const int side = std::max({kPixelsPerEm, glyph.size.x, glyph.size.y}) + 2 * kRim;
    const ivec2 corner = (side - glyph.size) / 2;

    auto texture = std::make_shared<Texture>(Texture{.size = {side, side}});
    for (int y = -corner.y; y < side - corner.y; ++y) {
        for (int x = -corner.x; x < side - corner.x; ++x) {
            const bool isInside = x >= 0 && y >= 0 && x < glyph.size.x && y < glyph.size.y;
            const float coverage =
                isInside ? static_cast<float>(glyph.coverage[y * glyph.size.x + x]) / 255 : 0;
            texture->pixels.insert(texture->pixels.end(), {toByte(color.r), toByte(color.g), toByte(color.b),
                                                           toByte(color.a * coverage)});
        }
    }
    return {.name = "icon", .texture = texture};
}

} // namespace drovana
