/*
 * Command line of the baker. It looks up one command by name, runs it with a fresh Job and then
 * lets that job write the stamp. An exception on the way ends in main as a message and a failure
 * code, so the stamp is written only after the command has run through.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include <fmt/core.h>

#include "pictures/Pictures.h"
#include "sound/Effects.h"
#include "sound/Music.h"
#include "video/Video.h"

namespace drovana::bake {
namespace {

using Arguments = std::vector<Path>;

struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*run)(Job&, const Arguments&);

    // Counts words by the spaces between them: "SVG TABLE FOLDER" has two, so three arguments. The
    // text needs single spaces, and the commands may index their arguments only because run checks
    // this count.
    std::size_t argumentCount() const { return std::ranges::count(arguments, ' ') + 1; }
};

constexpr std::array kCommands{
    Command{"copy", "FROM TO", [](Job& job, const Arguments& a) { Job::write(a[1], job.read(a[0])); }},
    Command{"picture", "SVG FOLDER", [](Job& job, const Arguments& a) { bakePicture(job, a[0], a[1]); }},
    Command{"variants", "SVG TABLE FOLDER",
            [](Job& job, const Arguments& a) { bakeVariants(job, a[0], a[1], a[2]); }},
    Command{"flags", "TABLE FLAGS FOLDER",
            [](Job& job, const Arguments& a) { bakeFlags(job, a[0], a[1], a[2]); }},
    Command{"score", "SCORE SOUNDFONT ASSETS",
            [](Job& job, const Arguments& a) { bakeScore(job, a[0], a[1], a[2]); }},
    Command{"effects", "FOLDER", [](Job&, const Arguments& a) { bakeEffects(a[0]); }},
    Command{"video", "SVG FOLDER", [](Job& job, const Arguments& a) { bakeVideo(job, a[0], a[1]); }},
};

int printUsage() {
    for (const Command& command : kCommands) {
        fmt::print(stderr, "usage: drovana-bake STAMP {} {}\n", command.name, command.arguments);
    }
    return EXIT_FAILURE;
}

int run(const Path& stamp, std::string_view name, const Arguments& arguments) {
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    // The order matters: for an unknown name, command is the end and must not be dereferenced.
    if (command == kCommands.end() || arguments.size() != command->argumentCount()) return printUsage();

    Job job;
    command->run(job, arguments);
    job.finish(stamp);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace drovana::bake

int main(int argc, char** argv) {
    // With exactly three, both pointers below are equal and the argument list is empty.
    if (argc < 3) return drovana::bake::printUsage();
    try {
        return drovana::bake::run(argv[1], argv[2], {argv + 3, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "drovana-bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
