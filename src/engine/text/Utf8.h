#pragma once

#include <string>
#include <string_view>

namespace drovana {

// A malformed sequence becomes a question mark.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(char32_t character);

} // namespace drovana
