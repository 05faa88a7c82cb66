#pragma once

// Numbers and words as the player reads them. Nothing here depends on the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drovana {

std::string toText(int value);

// The shortest text that reads back as the same float.
std::string toText(float value);

// Exactly `decimals` digits after the point, with halves rounded away from zero.
std::string toText(float value, int decimals);

// The whole text as a decimal number, or nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<std::uint64_t> parseUnsigned(std::string_view text); // without a sign

std::string upperCase(std::string_view text);

} // namespace drovana
