#include "platform/RegularFile.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/OpenFile.h"

namespace drovana {
namespace {

std::string tooLarge(std::size_t largest) {
    return fmt::format("it is larger than {} bytes", largest);
}

std::optional<std::string> refusalOf(int descriptor, std::size_t largest) {
    struct stat facts {};
    if (fstat(descriptor, &facts) != 0) return std::strerror(errno);
    if (!S_ISREG(facts.st_mode)) return "it is not a regular file";
    if (static_cast<std::uintmax_t>(facts.st_size) > largest) return tooLarge(largest);
    return std::nullopt;
}

// No more than one byte past the limit, even if the file grows while it is read.
RegularFile readUpTo(int descriptor, std::size_t largest) {
    std::string content;
    std::array<char, 4096> block{};
    while (content.size() <= largest) {
        const std::size_t wanted = std::min(block.size(), largest + 1 - content.size());
        const ssize_t count = ::read(descriptor, block.data(), wanted);
        if (count == 0) return {.content = std::move(content)};
        if (count > 0) content.append(block.data(), count);
        if (count < 0 && errno != EINTR) return {.fault = std::strerror(errno)};
    }
    return {.fault = tooLarge(largest)};
}

} // namespace

// Opening without blocking keeps a pipe with no writer from holding the open; the flag changes nothing for
// an ordinary file.
// A link to nothing is no missing file: something stands in the file's place.
RegularFile RegularFile::read(const std::string& path, std::size_t largest) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen()) {
        if (file.isMissing() && OpenFile::isOtherKind(path)) return {.fault = "it is a link to nothing"};
        return {.missing = file.isMissing(), .fault = file.fault()};
    }
    if (std::optional<std::string> refused = refusalOf(file.number(), largest)) return {.fault = *refused};
    return readUpTo(file.number(), largest);
}

} // namespace drovana
