#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/OpenFile.h"
#include "platform/RegularFile.h"
#include "platform/StandardFolder.h"

namespace drovana {
namespace {

constexpr std::string_view kStagedEnding = ".staged";

std::string stagedPath(std::string_view name) {
    return DataFolder::path(name) + std::string(kStagedEnding);
}

// Makes renames last, so that files reach the disk in the order in which they were written.
void syncFolder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

} // namespace

DataFolder::DataFolder(std::string path) : folder(path.empty() ? standardFolder() : std::move(path)) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        throw SetupError(fmt::format("cannot use the data folder {}: {}", folder, failure.message()));
}

std::string DataFolder::path(std::string_view name) {
    return std::filesystem::path(current().folder) / name;
}

std::optional<std::string> DataFolder::read(std::string_view name) {
    RegularFile file = RegularFile::read(path(name));
    if (!file.content && !file.missing) setAside(name, file.fault);
    return std::move(file.content);
}

bool DataFolder::write(std::string_view name, std::string_view content) {
    const std::string target = path(name);
    if (RegularFile::read(target).content == content) return true;

    const std::string draftPath = target + ".new";
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    if (!draft.writeAll(content) || !draft.sync() || std::rename(draftPath.c_str(), target.c_str()) != 0) {
        reportFailure(target);
        unlink(draftPath.c_str());
        return false;
    }
    syncFolder(current().folder);
    return true;
}

DataFolder::Draft DataFolder::stage(std::string_view name, std::string_view content) {
    const std::string draftPath = stagedPath(name);
    if (!std::filesystem::exists(draftPath) && RegularFile::read(path(name)).content == content)
        return Draft::Unneeded;

    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    if (!draft.writeAll(content) || !draft.sync()) {
        reportFailure(draftPath);
        unlink(draftPath.c_str());
        return Draft::Failed;
    }
    return Draft::Written;
}

void DataFolder::commit(std::string_view name) {
    const std::string draftPath = stagedPath(name);
    if (std::rename(draftPath.c_str(), path(name).c_str()) == 0) {
        syncFolder(current().folder);
    } else if (errno != ENOENT) {
        reportFailure(path(name));
    }
}

void DataFolder::reportFailure(const std::string& path) {
    Log::error("Could not save {}: {}", path, std::strerror(errno));
    current().failedToSave = true;
}

void DataFolder::discardStaged() {
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(current().folder, failure)) {
        if (entry.path().string().ends_with(kStagedEnding)) std::filesystem::remove(entry.path(), failure);
    }
}

void DataFolder::setAside(std::string_view name, std::string_view fault) {
    current().setAsideAFile = true;
    const std::string source = path(name);
    std::string target = source + ".damaged";
    std::error_code failure;
    for (int copy = 2; std::filesystem::exists(target, failure); ++copy) {
        target = fmt::format("{}.damaged{}", source, copy);
    }
    std::filesystem::rename(source, target, failure);
    Log::warning("Could not load {} ({}); {}", source, fault,
                 failure ? "nor could it be moved: " + failure.message() : "it is now " + target);
}

} // namespace drovana
