#include "platform/OpenFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace drovana {

OpenFile::OpenFile(const std::string& path, int flags, mode_t mode)
    : descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}

OpenFile::~OpenFile() {
    if (descriptor >= 0) close(descriptor);
}

bool OpenFile::writeAll(std::string_view content) const {
    if (descriptor < 0) return false;
    while (!content.empty()) {
        const ssize_t count = write(descriptor, content.data(), content.size());
        if (count > 0) content.remove_prefix(count);
        if (count < 0 && errno != EINTR) return false;
    }
    return true;
}

bool OpenFile::sync() const {
    return fsync(descriptor) == 0;
}

} // namespace drovana
