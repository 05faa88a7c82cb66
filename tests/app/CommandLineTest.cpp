#include <gmock/gmock.h>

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
