#pragma once

namespace drovana {

// Keeps a second copy of the game off the data folder while this one uses it, so that the two do not
// overwrite each other's saves. The system lets go of it when the program ends, however it ends.
class FolderLock {
public:
    // Needs the DataFolder. Throws SetupError when another program holds the folder.
    FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

} // namespace drovana
