#include "platform/builtin/JsonLines.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DataFolder.h"

namespace drovana {
namespace {

// The whole line, or nothing: a line that did not fit is cut off again, so that it cannot run into the next.
// One that follows a line cut short, as by a crash or by an older version on a full disk, starts a line of
// its own.
bool writeWhole(int file, const std::string& line) {
    struct stat before {};
    if (fstat(file, &before) != 0) return false;
    const std::string record = JsonLines::endsMidLine(file, before.st_size) ? '\n' + line : line;
    ssize_t written = 0;
    do {
        written = write(file, record.data(), record.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(record.size())) return true;
    if (written > 0) {
        [[maybe_unused]] const int cut = ftruncate(file, before.st_size);
    }
    return false;
}

} // namespace

bool JsonLines::endsMidLine(int file, off_t size) {
    char last = '\n';
    return size > 0 && pread(file, &last, 1, size - 1) == 1 && last != '\n';
}

void JsonLines::clearWay() const {
    if (OpenFile::isOtherKind(file)) DataFolder::moveAside(file, "it is not a regular file");
}

OpenFile JsonLines::open() const {
    clearWay();
    return OpenFile::ordinary(file, O_RDWR | O_APPEND | O_CREAT, S_IRUSR | S_IWUSR);
}

bool JsonLines::isWritable() const {
    return open().isOpen();
}

void JsonLines::makeRoomFor(std::size_t bytes) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + bytes > kSizeLimit) std::filesystem::rename(file, file.string() + ".old", error);
}

void JsonLines::append(std::string_view line) const {
    makeRoomFor(line.size() + 1);
    const OpenFile records = open();
    if (!records.isOpen() || !writeWhole(records.number(), std::string(line) + '\n'))
        throw std::runtime_error(file.string() + " cannot be written");
}

} // namespace drovana
