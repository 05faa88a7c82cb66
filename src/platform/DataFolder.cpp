/*
 * Keeps the game's files in one folder and changes each by writing a new file beside it and
 * renaming that into place. write() does both steps at once, while stage() and commit() split them
 * so that several files can be prepared before the first is replaced. Both ways share writeDraft()
 * and renamed(), which record failures in the current DataFolder. Entries that cannot be used are
 * renamed rather than deleted, and discardDrafts() clears what unfinished saves left. The static
 * methods reach the folder through current(), so a DataFolder must be alive.
 */
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/OpenFile.h"
#include "platform/RegularFile.h"
#include "platform/StandardFolder.h"

namespace drovana {
namespace {

constexpr std::string_view kStagedEnding = ".staged";
constexpr std::string_view kDraftEnding = ".new";

std::string stagedPath(std::string_view name) {
    return DataFolder::path(name) + std::string(kStagedEnding);
}

// Something stands there, if only a link to nothing.
bool entryExists(const std::string& path) {
    struct stat facts {};
    return lstat(path.c_str(), &facts) == 0;
}

// lstat does not follow links, so a link to a folder is no folder here, and discardDrafts unlinks
// it instead of moving it aside.
bool isFolder(const std::string& path) {
    struct stat facts {};
    return lstat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

// A draft, or a staged content that the preferences do not count on.
bool isLeftover(std::string_view name, const std::set<std::string, std::less<>>& kept) {
    if (name.ends_with(kDraftEnding)) return true;
    // With "a" in `kept`, "a.staged" stays; without it, the file is a leftover.
    return name.ends_with(kStagedEnding) &&
           !kept.contains(name.substr(0, name.size() - kStagedEnding.size()));
}

// Makes renames last, so that files reach the disk in the order in which they were written.
void syncFolder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

} // namespace

DataFolder::DataFolder(std::string path) : folder(path.empty() ? standardFolder() : std::move(path)) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // A folder that already exists is no failure.
    if (failure)
        throw SetupError(fmt::format("cannot use the data folder {}: {}", folder, failure.message()));
}

std::string DataFolder::path(std::string_view name) {
    // An empty name gives the folder itself with a slash at its end.
    return std::filesystem::path(current().folder) / name;
}

std::optional<std::string> DataFolder::read(std::string_view name) {
    RegularFile file = RegularFile::read(path(name));
    // A missing file is an ordinary case and is not set aside; either way the caller gets nothing.
    if (!file.content && !file.missing) setAside(name, file.fault);
    return std::move(file.content);
}

std::optional<std::string> DataFolder::readStaged(std::string_view name) {
    return RegularFile::read(stagedPath(name)).content;
}

bool DataFolder::write(std::string_view name, std::string_view content) {
    const std::string target = path(name);
    // Unchanged content costs no write, sync or rename.
    if (RegularFile::read(target).content == content) return true;

    const std::string draftPath = target + std::string(kDraftEnding);
    if (!writeDraft(draftPath, content, target) || !renamed(draftPath, target)) {
        unlink(draftPath.c_str());
        return false;
    }
    return true;
}

DataFolder::Draft DataFolder::stage(std::string_view name, std::string_view content) {
    const std::string draftPath = stagedPath(name);
    // An older staged entry rules out this shortcut even when the file already has the content:
    // left in place, it would replace the file at the next commit.
    if (!entryExists(draftPath) && RegularFile::read(path(name)).content == content) return Draft::Unneeded;
    if (writeDraft(draftPath, content, draftPath)) return Draft::Written;
    unlink(draftPath.c_str());
    return Draft::Failed;
}

bool DataFolder::commit(std::string_view name) {
    const std::string draftPath = stagedPath(name);
    // Nothing staged counts as success, so a commit can be repeated.
    if (!entryExists(draftPath)) return true;
    if (OpenFile::isOtherKind(draftPath)) {
        setAside(fmt::format("{}{}", name, kStagedEnding), "it is not a regular file");
        return true;
    }
    return renamed(draftPath, path(name));
}

// A rename cannot put a file in the place of a folder, so the folder would block the commit. It is
// moved only when something staged is waiting for its place.
bool DataFolder::commitAtStart(std::string_view name) {
    if (entryExists(stagedPath(name)) && isFolder(path(name)))
        setAside(name, "it is a folder in the place of a save");
    return commit(name);
}

// Whatever stands in the draft's place goes first, so that the draft is a new file of its own: a link there
// is not followed, nor is a pipe waited on, nor is a file that has other names overwritten.
bool DataFolder::writeDraft(const std::string& draftPath, std::string_view content, const std::string& file) {
    // unlink does not remove a folder. If one stands here, O_EXCL makes the open below fail, and
    // the folder is left untouched.
    unlink(draftPath.c_str());
    OpenFile draft = OpenFile::ordinary(draftPath, O_WRONLY | O_CREAT | O_EXCL);
    // The content is synced before any rename, or a crash could leave the final name on a file
    // whose data never reached the disk.
    if (draft.writeAll(content) && draft.sync()) return true;
    reportFailure(file, draft.fault());
    return false;
}

// Both paths lie in the same folder, so the rename replaces the target in one step and no reader
// finds it half written.
bool DataFolder::renamed(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        reportFailure(to, std::strerror(errno));
        return false;
    }
    syncFolder(current().folder);
    return true;
}

// Nothing in this class clears the flag: one failure counts until the DataFolder is gone, even if
// a later save succeeds.
void DataFolder::reportFailure(const std::string& path, const std::string& fault) {
    Log::error("Could not save {}: {}", path, fault);
    current().failedToSave = true;
}

// A draft or a staged file that is a folder may hold something of somebody's, so it is only moved aside.
void DataFolder::discardDrafts(const std::set<std::string, std::less<>>& kept) {
    std::error_code failure;
    // The paths are gathered first, because removing or renaming entries during the walk could
    // change what the iterator still returns.
    std::vector<std::string> drafts;
    for (std::filesystem::directory_iterator entry(current().folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (isLeftover(entry->path().filename().string(), kept)) drafts.push_back(entry->path().string());
    }
    for (const std::string& draft : drafts) {
        if (isFolder(draft)) {
            moveAside(draft, "it is a folder in the place of a draft");
        } else if (unlink(draft.c_str()) != 0 && errno != ENOENT) {
            // A draft that has vanished in the meantime is as good as removed, hence no warning
            // for ENOENT.
            Log::warning("Could not remove the draft {}: {}", draft, std::strerror(errno));
        }
    }
}

// Counts only entries that were really moved. Folders moved by discardDrafts go straight to
// moveAside and stay out of the count.
void DataFolder::setAside(std::string_view name, std::string_view fault) {
    if (moveAside(path(name), fault)) ++current().filesSetAside;
}

bool DataFolder::moveAside(const std::string& source, std::string_view fault) {
    std::string target = source + ".damaged";
    std::error_code failure;
    // Looks for a free name, since a rename would overwrite an earlier rescued file: if
    // "a.damaged" and "a.damaged2" exist, the result is "a.damaged3".
    for (int copy = 2; entryExists(target); ++copy) {
        target = fmt::format("{}.damaged{}", source, copy);
    }
    std::filesystem::rename(source, target, failure);
    Log::warning("{} is of no use ({}); {}", source, fault,
                 failure ? "nor could it be moved aside: " + failure.message() : "it is now " + target);
    return !failure;
}

} // namespace drovana
