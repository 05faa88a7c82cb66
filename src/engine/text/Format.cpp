/*
 * Formats numbers through fmt and std::to_string, and parses them through one shared template over
 * std::from_chars.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace drovana {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing "12a" stops at the letter, short of the end, and so fails. Empty text and numbers
    // out of range set the error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace

std::string toText(int value) {
    return std::to_string(value);
}

std::string toText(float value) {
    return fmt::format("{}", value);
}

std::string toText(float value, int decimals) {
    // Scaling in float keeps a half such as 2.675 on the half that it was meant to be.
    const auto unit = static_cast<float>(std::pow(10, decimals));
    const double rounded = static_cast<double>(std::round(value * unit)) / unit;
    // Avoids a negative zero: -0.04 with one decimal rounds to -0 and prints as "0.0".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<std::uint64_t> parseUnsigned(std::string_view text) {
    return parseWhole<std::uint64_t>(text);
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        // Bytes of multi-byte UTF-8 characters lie outside this range and pass unchanged.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return result;
}

} // namespace drovana
