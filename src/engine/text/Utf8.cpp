/*
 * Converts UTF-8 to code points and back, putting a question mark for each malformed sequence.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace drovana {
namespace {

constexpr unsigned kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3F;
constexpr unsigned kTrailMark = 0x80;

int leadingOnes(char byte) {
    // 0 means ASCII, 1 a trail byte, and 2 to 4 the length of a sequence.
    return std::countl_one(static_cast<std::uint8_t>(byte));
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const int length = leadingOnes(text[at]);
        // Keeps the payload of the first byte: for length 3 the mask is 0x0F.
        char32_t character = static_cast<std::uint8_t>(text[at++]) & (0x7FU >> length);
        int read = 1;
        // Stops before a byte that is no trail byte, so a cut-off sequence does not swallow the
        // next character.
        for (; read < length && at < text.size() && leadingOnes(text[at]) == 1; ++read)
            character = character << kTrailBits | (static_cast<std::uint8_t>(text[at++]) & kTrailMask);
        const bool isWhole = length == 0 || (length > 1 && length <= 4 && read == length);
        characters += isWhole ? character : U'?';
    }
    return characters;
}

std::string encodeUtf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const unsigned length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    for (unsigned i = length - 1; i > 0; --i, character >>= kTrailBits)
        bytes[i] = static_cast<char>(kTrailMark | (character & kTrailMask));
    // The shift leaves the length mark in the low byte. U+00E9 has length 2: 0xC0 | 3 gives 0xC3,
    // followed by 0xA9.
    bytes[0] = static_cast<char>(0xFF00U >> length | character);
    return bytes;
}

} // namespace drovana
