/*
 * Makes a uniquely named temporary folder and deletes it when its owner, which cannot be copied,
 * is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/Fatal.h"

namespace drovana {

// An empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "drovana-XXXXXX";
        // mkdtemp writes the final name over the six X's in place.
        if (!mkdtemp(pattern.data())) fatal("no temporary folder could be made");
        folder = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace drovana
