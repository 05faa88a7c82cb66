/*
 * Checks that one copy of the game at a time uses a data folder. The fixture's own game holds the
 * folder while second copies are started as processes, with and without a window. Another case
 * kills a process that holds a folder and starts the next one there. The lock file is watched from
 * outside through the same kind of lock.
 */
#include <csignal>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/BasketBallConstants.h"
#include "drive/Process.h"
#include "drive/RealWindow.h"
#include "support/GameTest.h"

namespace drovana {
namespace {

using testing::HasSubstr;

using FolderLockTest = GameTest;

// Tries the lock without waiting and gives it back at once by closing the file. A file that is not
// there yet counts as not locked, so this can be polled while a process starts.
bool isLocked(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool isHeld = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return isHeld;
}

TEST_F(FolderLockTest, ASecondCopyOnAFolderInUseSaysSoAndTheFirstPlaysOn) {
    BasketBallConstants::updateCoins(321);
    const VirtualDisplay display;
    ASSERT_TRUE(display.isReady());
    const std::string folder = " --data-dir " + dataFolder.path().string();
    for (const std::string& command :
         {"drovana-drive" + folder, display.gameEnvironment() + "drovana" + folder}) {
        Process second(command, "pref COINS_KEY int 5\nquit\n");
        EXPECT_EQ(second.wait(), 1) << command;
        EXPECT_THAT(second.errors(), HasSubstr("another copy of the game is using the data folder"));
        EXPECT_EQ(std::ranges::count(second.errors(), '\n'), 1) << second.errors();
    }

    driver.step();
    // Had a refused copy carried out its command, the purse would hold 5. The restart reads the
    // folder again and must find what the first copy saved.
    BasketBallConstants::updateCoins(322);
    driver.restart();
    EXPECT_EQ(BasketBallConstants::getCoins(), 322);
}

TEST_F(FolderLockTest, ACopyThatWasKilledLeavesTheFolderFree) {
    const TempFolder folder;
    const std::string command = "drovana-drive --data-dir " + folder.path().string();
    Process killed(command, "step 100000000\n");
    // Killing before the lock is held would prove nothing. The long step command keeps the process
    // busy until then, and the kernel drops the lock when the process dies, though no code of its
    // own runs.
    ASSERT_TRUE(waitFor([&] { return isLocked(folder.path() / "in-use.lock"); }));
    killed.send(SIGKILL);
    EXPECT_EQ(killed.wait(), -1);

    Process next(command, "step\n");
    EXPECT_EQ(next.wait(), 0) << next.errors();
}

} // namespace
} // namespace drovana
