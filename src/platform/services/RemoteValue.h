#pragma once

#include <map>
#include <optional>
#include <string>

namespace drovana {

// One remote value. The readers throw std::invalid_argument when the text is not of their kind.
struct RemoteValue {
    std::string text;

    double asNumber() const;
    bool asBool() const;

    // Truncated toward zero; nothing for a number that does not fit.
    std::optional<int> asInt() const;
};

using RemoteValueMap = std::map<std::string, RemoteValue>;

} // namespace drovana
