#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/DataFolder.h"
#include "platform/Fatal.h"
#include "platform/Log.h"

namespace drovana {
namespace {

constexpr const char* kFile = "in-use.lock";

// A folder that cannot be written needs no lock, for nothing can be saved in it; the file is made if it can
// be.
int openLockFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return descriptor >= 0 ? descriptor : open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

} // namespace

FolderLock::FolderLock() : descriptor(openLockFile(DataFolder::path(kFile))) {
    if (descriptor < 0) return;
    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return;

    const int fault = errno;
    close(descriptor);
    descriptor = -1;
    if (fault == EWOULDBLOCK)
        throw SetupError(
            fmt::format("another copy of the game is using the data folder {}", DataFolder::path("")));
    Log::warning("Could not lock the data folder: {}", std::strerror(fault));
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

} // namespace drovana
