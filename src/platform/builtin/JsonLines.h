#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <sys/types.h>

#include "platform/OpenFile.h"

namespace drovana {

// A file that grows by a line at a time. When it is full it becomes "<name>.old", in place of the one
// before, so the two never hold more than twice the limit.
class JsonLines {
public:
    static constexpr std::uintmax_t kSizeLimit = 512 * 1024; // bytes

    explicit JsonLines(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path& path() const { return file; }

    bool isWritable() const;
    void makeRoomFor(std::size_t bytes) const;

    // Whatever else stands in the file's place, a link or a pipe, is moved aside, so that the lines go to a
    // file of their own.
    void clearWay() const;

    // The line goes in whole or not at all, even on a full disk, and on a line of its own. Throws
    // std::runtime_error.
    void append(std::string_view line) const;

    // Whether the last of a file's `size` bytes is not a line's end. Safe in a signal handler: the file must
    // be open for reading.
    static bool endsMidLine(int file, off_t size);

private:
    OpenFile open() const;

    std::filesystem::path file;
};

} // namespace drovana
