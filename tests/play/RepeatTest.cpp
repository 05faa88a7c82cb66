#include <fmt/core.h>
#include <gtest/gtest.h>

#include "drive/Process.h"

namespace drovana {
namespace {

// The draw of an opponent and half a minute of a match, with a picture or an idle command between the moves.
std::string playFromScript(int seed, bool takesPictures) {
    const TempFolder folder;
    const std::string pause = takesPictures ? "picture " + (folder.path() / "a.png").string() : "clock 0";
    std::string script = fmt::format(
        "open Menu_Versus\nstep 30\n{0}\nui\nscene Basketball arena Standard\nstep 1200\n{0}\n", pause);
    for (const char* move :
         {"stick 0 1", "stick -1 0", "key C down", "key C up", "stick 1 -0.5", "key Z down"}) {
        script += fmt::format("{}\nstep 300\n{}\nui\n", move, pause);
    }

    Process driver(fmt::format("drovana-drive --seed {} --data-dir {}", seed, folder.path().string()),
                   script);
    EXPECT_EQ(driver.wait(), 0) << driver.errors();
    EXPECT_EQ(driver.output().find("error"), std::string::npos) << driver.output();
    return driver.output();
}

TEST(RepeatJourney, TheSameSeedAndCommandsGiveTheSameBytesWithOrWithoutPictures) {
    const std::string plain = playFromScript(7, false);
    EXPECT_EQ(playFromScript(7, true), plain);
    EXPECT_NE(playFromScript(8, false), plain);
}

} // namespace
} // namespace drovana
