#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "platform/DataFolder.h"
#include "platform/Fatal.h"

namespace drovana {
namespace {

constexpr const char* kFile = "in-use.lock";

} // namespace

// The file is made if it can be. A folder that cannot be written needs no lock when it has none, for
// nothing can be saved in it.
FolderLock::FolderLock() {
    const std::string path = DataFolder::path(kFile);
    file.emplace(OpenFile::ordinary(path, O_RDWR | O_CREAT));
    if (!file->isOpen() && !OpenFile::isOtherKind(path)) file.emplace(OpenFile::ordinary(path, O_RDONLY));
    if (!file->isOpen() && file->isMissing()) {
        file.reset();
        return;
    }
    if (!file->isOpen())
        throw SetupError(fmt::format("the data folder cannot be locked: {}: {}", path, file->fault()));

    int result = 0;
    do {
        result = flock(file->number(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return;
    if (errno == EWOULDBLOCK)
        throw SetupError(
            fmt::format("another copy of the game is using the data folder {}", DataFolder::path("")));
    throw SetupError(fmt::format("the data folder cannot be locked: {}: {}", path, std::strerror(errno)));
}

} // namespace drovana
