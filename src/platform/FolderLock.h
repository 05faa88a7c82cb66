#pragma once

#include <optional>

#include "platform/OpenFile.h"

namespace drovana {

// Keeps a second copy of the game off the data folder while this one uses it, so that the two do not
// overwrite each other's saves. The system lets go of it when the program ends, however it ends.
class FolderLock {
public:
    // Needs the DataFolder. Throws SetupError when another program holds the folder, or when the lock
    // cannot be taken: its file is not an ordinary one, say.
    FolderLock();

private:
    std::optional<OpenFile> file; // nothing in a folder that cannot be written, where nothing can be saved
};

} // namespace drovana
