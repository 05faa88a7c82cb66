#pragma once

#include <functional>
#include <optional>
#include <set>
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

    // Nothing for a missing file. One that exists but cannot be read, a link to nothing included, is set
    // aside.
    static std::optional<std::string> read(std::string_view name);

    // Replaces the file as a whole: whenever the program or the machine stops, it has either its old or its
    // new content. A failure is logged and leaves the old.
    static bool write(std::string_view name, std::string_view content);

    // A file's next content, held beside it until it is committed, so that several files can change as one.
    enum class Draft { Unneeded, Written, Failed };
    static Draft stage(std::string_view name, std::string_view content);
    static std::optional<std::string> readStaged(std::string_view name);

    // Puts the staged content in the file's place, if there is any. False, logged, when it cannot: the
    // staged content then stays where it is. A staged entry that is no ordinary file is set aside.
    static bool commit(std::string_view name);

    // As commit, when the game starts and its preferences count on the staged content: a folder that
    // stands in the file's place is set aside first.
    static bool commitAtStart(std::string_view name);

    // Clears away, when the game starts, what saves that never finished left: every draft, and the staged
    // content of every file but those kept.
    static void discardDrafts(const std::set<std::string, std::less<>>& kept);

    // Some file could not be written since the folder was opened.
    static bool hasFailedToSave() { return current().failedToSave; }

    // Logs what is wrong with a file of saved progress and renames it, so that it counts as missing but can
    // still be rescued.
    static void setAside(std::string_view name, std::string_view fault);

    // The same for any entry of the folder, named by its path, that is not saved progress. False when it
    // stays where it is.
    static bool moveAside(const std::string& source, std::string_view fault);

    // How many files of saved progress could not be read and were moved aside since the folder was opened.
    static int setAsideCount() { return current().filesSetAside; }

private:
    static bool writeDraft(const std::string& draftPath, std::string_view content, const std::string& file);
    static bool renamed(const std::string& from, const std::string& to);
    static void reportFailure(const std::string& path, const std::string& fault);

    std::string folder;
    bool failedToSave = false;
    int filesSetAside = 0;
};

} // namespace drovana
