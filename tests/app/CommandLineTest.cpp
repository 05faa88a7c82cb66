/*
 * Starts the built programs as child processes and checks how they refuse a bad start: by the exit
 * status, by the reason in the error output, and by that output being a single line. The first
 * three tests go from faulty options and surroundings, through the ways a configuration file can
 * fail, to a missing home folder. The last two of these also check that a refused start creates no
 * data folder. A virtual display is set up there, so that the lack of one cannot be the reason for
 * stopping.
 */
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "drive/Process.h"
#include "drive/RealWindow.h"
#include "platform/Product.h"

namespace drovana {
namespace {

using testing::HasSubstr;

TEST(CommandLine, ABadSetUpEndsWithOneLineThatSaysWhy) {
    const TempFolder folder;
    // Given to the cases that test another fault, so that a missing data folder cannot be what
    // stops them.
    const std::string data = " --data-dir " + folder.path().string();
    const std::filesystem::path withoutAssets = folder.path() / "drovana-drive";
    // The copy stands alone in the temporary folder, away from the assets that belong to the
    // program.
    std::filesystem::copy(Product::executableFolder() / "drovana-drive", withoutAssets);

    // Each pair is a command and a text that its error must contain. An empty data folder is tried
    // in both spellings, and 18446744073709551616 is 2 to the power of 64, one more than 64
    // unsigned bits can hold.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"drovana --speed 2", "--speed"},
        {"drovana --size 1280", "WIDTHxHEIGHT"},
        {"drovana --size 0x0", "WIDTHxHEIGHT"},
        {"drovana-drive", "--data-dir"},
        {"drovana-drive --data-dir ''", "--data-dir"},
        {"drovana --data-dir=", "--data-dir"},
        {"drovana-drive --seed -1" + data, "--seed"},
        {"drovana-drive --seed 18446744073709551616" + data, "--seed"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 drovana" + data, "no display"},
        {withoutAssets.string() + data, "asset folder"},
    };
    for (const auto& [command, reason] : cases) {
        Process program(command);
        EXPECT_GT(program.wait(), 0) << command;
        EXPECT_THAT(program.errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    }
}

// A refusal comes before anything touches the data folder, and the game has a display, on which it would
// start if it read the file only later. A pipe would hold the start for ever, a device without end would fill
// the memory, and a key of the operator's could forge a line of the log.
TEST(CommandLine, EveryFaultOfTheConfigurationIsABadOptionThatLeavesNoDataFolder) {
    const VirtualDisplay display;
    ASSERT_TRUE(display.isReady());
    const TempFolder folder;
    // Returns the path, so that a file can be written right inside the table of cases. The stream
    // is a temporary that closes at the end of its statement, so the content is complete before a
    // program starts.
    const auto file = [&folder](const char* name, const char* content) {
        std::ofstream(folder.path() / name) << content;
        return folder.path() / name;
    };
    const std::filesystem::path pipe = folder.path() / "pipe.json";
    // Nothing ever writes to this pipe, so a program that waited for its content would run into
    // the 30 second limit below.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    const std::filesystem::path endless = folder.path() / "endless.json";
    std::filesystem::create_symlink("/dev/zero", endless);
    const std::filesystem::path huge = file("huge.json", "{}");
    // 17 shifted by 20 bits is 17 MiB, or 17825792 bytes; growing the file this way saves writing
    // them out.
    std::filesystem::resize_file(huge, std::size_t{17} << 20U);
    const std::filesystem::path dangling = folder.path() / "dangling.json";
    // Opening this link gives the same system error as a missing file, yet the message has to tell
    // the two apart.
    std::filesystem::create_symlink(folder.path() / "gone.json", dangling);
    const std::filesystem::path loop = folder.path() / "loop.json"; // cannot be opened at all, even by root
    std::filesystem::create_symlink(loop, loop);

    // The unknown key decodes to a real escape character and a real line break. Both must be
    // printed as visible \x1b and \n; a raw break would also upset the count of lines below.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {folder.path() / "missing.json", "No such file or directory"},
        {dangling, "a link to nothing"},
        {loop, "Too many levels of symbolic links"},
        {pipe, "not a regular file"},
        {endless, "not a regular file"},
        {huge, "larger than"},
        {file("broken.json", R"({"debugKeys": tru)"), R"(broken at or after "debugKeys")"},
        {file("unknown.json", R"({"a\u001b[2J\nb": 1})"), R"("a\x1b[2J\nb" is not a known key)"},
        {file("bad.json", R"({"remoteValuesTimeout": 0})"), R"("remoteValuesTimeout" must be)"},
    };
    const std::filesystem::path data = folder.path() / "data";
    for (const char* program : {"drovana", "drovana-drive"}) {
        for (const auto& [config, reason] : cases) {
            // A program that hangs is ended by timeout with status 124, which the check for 2 then
            // reports as a failure.
            const std::string command =
                fmt::format("{}timeout 30 {} --data-dir {} --config {}", display.gameEnvironment(), program,
                            data.string(), config.string());
            Process started(command, "quit\n");
            EXPECT_EQ(started.wait(), 2) << command;
            EXPECT_THAT(started.errors(), HasSubstr(reason)) << command;
            EXPECT_EQ(std::ranges::count(started.errors(), '\n'), 1) << started.errors();
            EXPECT_FALSE(std::filesystem::exists(data)) << command;
            // Keeps a folder left by one failing case from failing the cases after it.
            std::filesystem::remove_all(data);
        }
    }
}

// Saves that went wherever the game happened to be started would seem lost at the next start.
TEST(CommandLine, WithoutAnAbsoluteHomeTheGameAsksForADataFolder) {
    const VirtualDisplay display;
    ASSERT_TRUE(display.isReady());
    const TempFolder start;
    // Each pair is a change to the environment and the folder that a start without the check might
    // create.
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"-u HOME XDG_DATA_HOME=relative", "relative"},
        {"-u XDG_DATA_HOME HOME=relative", "relative"},
        {"HOME= XDG_DATA_HOME=", "/" + Product::name()},
        {"-u HOME -u XDG_DATA_HOME", "/" + Product::name()},
    };
    for (const auto& [environment, folder] : cases) {
        const std::string command =
            fmt::format("{}env -C {} {} timeout 30 drovana", display.gameEnvironment(), start.path().string(),
                        environment);
        Process game(command);
        EXPECT_EQ(game.wait(), 2) << command;
        EXPECT_THAT(game.errors(), HasSubstr("--data-dir is needed")) << command;
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
        // A right-hand path that begins with a slash replaces the left one: "relative" is looked
        // for in the start folder, but "/" and the product's name in the root of the file system.
        EXPECT_FALSE(std::filesystem::exists(start.path() / folder)) << command;
    }
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    Process help("env -u DISPLAY drovana --help");
    Process version("env -u DISPLAY drovana --version");
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--fullscreen"));
    EXPECT_EQ(version.wait(), 0);
    // The whole output is compared, so even one extra line would fail.
    EXPECT_EQ(version.output(), "Drovana " + Product::version() + "\n");
}

} // namespace
} // namespace drovana
