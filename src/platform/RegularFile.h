#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace drovana {

// What reading a file that must be an ordinary one of a bounded size gave. A pipe cannot hold the game, nor
// can a device or a link to one fill its memory: such a file is refused without waiting on it.
struct RegularFile {
    static constexpr std::size_t kLargest = std::size_t{16} << 20U; // bytes, far above any real save

    // Links are followed to what they name.
    static RegularFile read(const std::string& path, std::size_t largest = kLargest);

    std::optional<std::string> content;
    bool missing = false; // there is no such file
    std::string fault;    // why there is no content
};

} // namespace drovana
