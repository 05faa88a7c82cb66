#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace drovana::bake {

using Path = std::filesystem::path;

// One run of the baker. It notes the files that it reads, so that the build knows when to run it again.
class Job {
public:
    std::string read(const Path& file);

    // Notes a file that a library will read.
    const Path& input(const Path& file);

    // Makes the folder that this file will be written to.
    static const Path& output(const Path& file);
    static void write(const Path& file, std::string_view bytes);

    // Writes the stamp, and beside it a make rule that lists the inputs.
    void finish(const Path& stamp) const;

private:
    std::set<Path> inputs;
};

} // namespace drovana::bake
