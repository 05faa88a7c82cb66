/*
 * Breaks a label's text into lines at a given size and measures them in units. fitted() repeats
 * this at smaller and smaller sizes until the block fits or the smallest is reached, and only then
 * gives the lines their places in the box. naturalSize() stops after measuring once at the label's
 * full size.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

namespace drovana {
namespace {

constexpr float kTolerance = 0.05F; // units lost to rounding

// From one baseline to the next, in ems. Titles are all capitals and need less.
float linePitch(const Label& label) {
    return label.typeface == Typeface::Body || label.typeface == Typeface::Bold ? 1.28F : 1.0F;
}

std::u32string_view trimmed(std::u32string_view text) {
    const std::size_t first = text.find_first_not_of(U' ');
    return first == text.npos ? U"" : text.substr(first, text.find_last_not_of(U' ') + 1 - first);
}

// How many characters go on the line: as many words as fit, and at least one.
std::size_t lineLength(Font& font, std::u32string_view paragraph, float maxEms) {
    std::size_t lastSpace = 0;
    float ems = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (paragraph[i] == U' ') lastSpace = i;
        ems += font.advance(paragraph[i]);
        // The line ends at the last space seen. A first word that is too long has none before it,
        // so it runs on to the next space and gets a line to itself.
        if (ems > maxEms && lastSpace > 0) return lastSpace;
    }
    return paragraph.size();
}

// The lines, and bounds with their corner at zero.
TextBlock breakLines(const Label& label, std::u32string_view text, float size, float maxWidth) {
    Font& font = Fonts::get(label.typeface);
    TextBlock block{.size = size};
    // The end itself is a valid start, so an empty text or one after a final newline still yields
    // a line. `lines` is thus never empty, which the height below relies on.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view rest = trimmed(text.substr(start, end - start));
        do {
            const std::size_t length =
                label.wraps ? lineLength(font, rest, (maxWidth + kTolerance) / size) : rest.size();
            const std::u32string_view line = trimmed(rest.substr(0, length));
            block.lines.push_back({std::u32string(line), font.width(line) * size});
            block.bounds.max.x = std::max(block.bounds.max.x, block.lines.back().width);
            rest = trimmed(rest.substr(length));
        } while (!rest.empty());
        start = end + 1;
    }
    // One em for the first line and a pitch for each further one: three body lines at size 20 take
    // 20 * (1 + 2 * 1.28) = 71.2.
    block.bounds.max.y = size * (1 + static_cast<float>(block.lines.size() - 1) * linePitch(label));
    return block;
}

// Centres the capitals within each line's em.
void place(TextBlock& block, const Label& label, const Rect& box) {
    const vec2 extent = block.bounds.size();
    // A block larger than the box makes the difference negative, so at an align of 0.5 it sticks
    // out equally on both sides.
    block.bounds = Rect::at(box.min + (box.size() - extent) * label.align, extent);
    float baseline = block.bounds.min.y + block.size * (1 + Font::kCapHeight) / 2;
    for (TextBlock::Line& line : block.lines) {
        line.pen = {block.bounds.min.x + (extent.x - line.width) * label.align.x, baseline};
        baseline += block.size * linePitch(label);
    }
}

} // namespace

TextBlock TextBlock::fitted(const Label& label, const Rect& box) {
    const std::u32string text = decodeUtf8(label.text);
    const vec2 room = box.size() + kTolerance;
    // Goes down a unit at a time and ends exactly on the minimum: 19.5, 18.5, 18. A label that
    // starts below its minimum is tried once, at its own size.
    for (float size = label.size;; size = std::max(size - 1, label.minSize)) {
        TextBlock block = breakLines(label, text, size, box.size().x);
        // The far corner equals the extent only while the near one is at zero, so this has to come
        // before place().
        block.fits = block.bounds.max.x <= room.x && block.bounds.max.y <= room.y;
        if (block.fits || size <= label.minSize) {
            place(block, label, box);
            return block;
        }
    }
}

vec2 TextBlock::naturalSize(const Label& label, float maxWidth) {
    return breakLines(label, decodeUtf8(label.text), label.size, maxWidth).bounds.size();
}

} // namespace drovana
