#include "platform/OpenFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace drovana {

OpenFile::OpenFile(const std::string& path, int flags, mode_t mode)
    : descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)), error(descriptor < 0 ? errno : 0) {}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), error(other.error) {}

OpenFile::~OpenFile() {
    if (descriptor >= 0) close(descriptor);
}

OpenFile OpenFile::ordinary(const std::string& path, int flags, mode_t mode) {
    OpenFile file(path, flags | O_NOFOLLOW | O_NONBLOCK, mode);
    struct stat facts {};
    const bool isOrdinary = file.isOpen() && fstat(file.descriptor, &facts) == 0 && S_ISREG(facts.st_mode);
    if (file.isOpen() && !isOrdinary) {
        close(std::exchange(file.descriptor, -1));
        file.error = kOtherKind;
    } else if (!file.isOpen() && isOtherKind(path)) {
        file.error = kOtherKind; // a link, which is not followed, or a folder opened for writing
    }
    return file;
}

bool OpenFile::isOtherKind(const std::string& path) {
    struct stat facts {};
    return lstat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode);
}

std::string OpenFile::fault() const {
    return error == kOtherKind ? "it is not a regular file" : std::strerror(error);
}

bool OpenFile::isMissing() const {
    return error == ENOENT;
}

bool OpenFile::writeAll(std::string_view content) {
    if (descriptor < 0) return false;
    while (!content.empty()) {
        const ssize_t count = write(descriptor, content.data(), content.size());
        if (count > 0) content.remove_prefix(count);
        if (count < 0 && errno != EINTR) return failed();
    }
    return true;
}

bool OpenFile::sync() {
    return fsync(descriptor) == 0 || failed();
}

bool OpenFile::failed() {
    error = errno;
    return false;
}

} // namespace drovana
