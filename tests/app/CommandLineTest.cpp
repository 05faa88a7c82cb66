#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "drive/Process.h"
#include "platform/Product.h"

namespace drovana {
namespace {

using testing::HasSubstr;

TEST(CommandLine, ABadSetUpEndsWithOneLineThatSaysWhy) {
    const TempFolder folder;
    const std::string data = " --data-dir " + folder.path().string();
    const std::filesystem::path withoutAssets = folder.path() / "drovana-drive";
    std::filesystem::copy(Product::executableFolder() / "drovana-drive", withoutAssets);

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

// A pipe would hold the start for ever, and a device without end would fill the memory.
TEST(CommandLine, AConfigurationThatIsNoOrdinaryFileIsRefusedAtOnce) {
    const TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    const std::filesystem::path endless = folder.path() / "endless.json";
    std::filesystem::create_symlink("/dev/zero", endless);
    const std::filesystem::path huge = folder.path() / "huge.json";
    std::ofstream(huge) << "{}";
    std::filesystem::resize_file(huge, std::size_t{17} << 20U);

    const std::pair<std::filesystem::path, const char*> cases[] = {
        {pipe, "not a regular file"}, {endless, "not a regular file"}, {huge, "larger than"}};
    for (const char* program : {"drovana", "drovana-drive"}) {
        for (const auto& [file, reason] : cases) {
            const std::string command = fmt::format("timeout 30 {} --data-dir {} --config {}", program,
                                                    folder.path().string(), file.string());
            Process started(command, "quit\n");
            EXPECT_EQ(started.wait(), 2) << command;
            EXPECT_THAT(started.errors(), HasSubstr(reason)) << command;
            EXPECT_EQ(std::ranges::count(started.errors(), '\n'), 1) << started.errors();
        }
    }
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    Process help("env -u DISPLAY drovana --help");
    Process version("env -u DISPLAY drovana --version");
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--fullscreen"));
    EXPECT_EQ(version.wait(), 0);
    EXPECT_EQ(version.output(), "Drovana " + Product::version() + "\n");
}

} // namespace
} // namespace drovana
