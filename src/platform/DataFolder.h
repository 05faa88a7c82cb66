#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Current.h"

namespace drovana {

// The folder that holds everything the game keeps between runs. A file is named without any folder.
class DataFolder : public Current<DataFolder> {
public:
    // Makes the folder if need be. An empty path stands for the user's standard data folder.
    explicit DataFolder(std::string path);

    static std::string path(std::string_view name);

    // Nothing for a missing file. One that exists but cannot be read is set aside.
    static std::optional<std::string> read(std::string_view name);

    // Replaces the file as a whole: whenever the program or the machine stops, it has either its old or its
    // new content. A failure is logged and leaves the old.
    static bool write(std::string_view name, std::string_view content);

    // A file's next content, held beside it until it is committed, so that several files can change as one.
    enum class Draft { Unneeded, Written, Failed };
    static Draft stage(std::string_view name, std::string_view content);

    // Puts the staged content in the file's place, if there is any.
    static void commit(std::string_view name);

    // Forgets every staged content that was never committed.
    static void discardStaged();

    // Some file could not be written since the folder was opened.
    static bool hasFailedToSave() { return current().failedToSave; }

    // Logs what is wrong with a file and renames it, so that it counts as missing but can still be rescued.
    static void setAside(std::string_view name, std::string_view fault);

    // Some file could not be read and was set aside since the folder was opened.
    static bool hasSetAside() { return current().setAsideAFile; }

private:
    static void reportFailure(const std::string& path);

    std::string folder;
    bool failedToSave = false;
    bool setAsideAFile = false;
};

} // namespace drovana
