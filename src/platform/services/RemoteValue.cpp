/*
 * Parses the text of a remote value anew at each call, with asInt built on asNumber.
 */
#include "platform/services/RemoteValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace drovana {

double RemoteValue::asNumber() const {
    double number = std::numeric_limits<double>::infinity(); // stays when the text is out of range
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: 12px stops early and throws, and so does an empty text.
    if (error == std::errc::invalid_argument || stop != end) {
        throw std::invalid_argument("a remote value is not a number");
    }
    return number;
}

bool RemoteValue::asBool() const {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::invalid_argument("a remote value is neither true nor false");
}

std::optional<int> RemoteValue::asInt() const {
    const double whole = std::trunc(asNumber());
    // Must precede the cast, which is undefined out of range. Infinity and NaN fail here too.
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

} // namespace drovana
