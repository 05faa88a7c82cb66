/*
 * Checks that saved data survives exits, full disks, damaged files and a kill at a bad moment.
 * Preferences live in memory and go to one JSON file, and larger files can be written along with
 * them, so that both change together or not at all. Such a file is first staged under another
 * name, and the preferences name the staged files that count. Opening the preferences again
 * finishes or drops what was left. The tests mostly open them in a scope of their own, so that its
 * end and the next opening stand for an exit and a start.
 */
#include <array>
#include <cmath>
#include <csignal>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Process.h"
#include "drive/TempFolder.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/RegularFile.h"
#include "support/FileSizeLimit.h"

namespace drovana {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPreferenceFile = "preferences.json";

class StorageTest : public testing::Test {
protected:
    // This follows links, so the tests that plant links ask for the status of the link itself
    // instead.
    bool exists(const std::string& name) const { return fs::exists(temp.path() / name); }

    TempFolder temp;
    DataFolder folder{temp.path()};
};

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesOverAnExit) {
    {
        // Nothing here asks for a save, so it is the end of this object that writes the values to
        // the file.
        const Preferences preferences;
        Preferences::setInt("lowest", INT_MIN);
        Preferences::setFloat("whole", 50);
        Preferences::setFloat("fraction", 5.2F);
        // A value that is not a number has no form in JSON. It is refused, and the 5.2 set before
        // it stays.
        Preferences::setFloat("fraction", NAN);
        Preferences::setString("a \"key\"\n", "Côte\\");
        Preferences::setInt("gone", 1);
        Preferences::erase("gone");
    }
    const Preferences preferences;
    EXPECT_EQ(Preferences::getInt("lowest"), INT_MIN);
    EXPECT_EQ(Preferences::getFloat("whole"), 50);
    // A whole float must still be a float after it is read back. Asked for as an int, it counts as
    // missing and gives the default of 7.
    EXPECT_EQ(Preferences::getInt("whole", 7), 7);
    EXPECT_EQ(Preferences::getFloat("fraction"), 5.2F);
    EXPECT_EQ(Preferences::getString("a \"key\"\n"), "Côte\\");
    EXPECT_FALSE(Preferences::has("gone"));
}

TEST_F(StorageTest, ASaveWithNothingChangedWritesNothing) {
    const Preferences preferences;
    Preferences::saveInt("coins", 200);
    // With the file taken away, a write of any kind would show by bringing it back.
    fs::remove(temp.path() / kPreferenceFile);

    Preferences::saveInt("coins", 200);
    Preferences::erase("missing");
    Preferences::save();
    EXPECT_FALSE(exists(kPreferenceFile));
}

TEST_F(StorageTest, OnlyTheOutermostTransactionSaves) {
    const Preferences preferences;
    {
        const Preferences::Transaction purchase;
        {
            const Preferences::Transaction payment;
            Preferences::saveInt("coins", 100);
        }
        // The inner transaction has ended here, but the outer one still holds back its save.
        EXPECT_FALSE(exists(kPreferenceFile));
    }
    EXPECT_TRUE(exists(kPreferenceFile));
}

TEST_F(StorageTest, AFailedSaveLeavesTheOldFileAndIsTriedAgain) {
    const Preferences preferences;
    Preferences::saveInt("coins", 200);
    const auto before = DataFolder::read(kPreferenceFile);

    {
        // With a limit of 0 bytes no file can grow, so the save fails as on a full disk. The new
        // value stays in memory, and the later save writes it although nothing was set in between.
        const FileSizeLimit fullDisk(0);
        Preferences::saveInt("coins", 300);
    }
    EXPECT_EQ(DataFolder::read(kPreferenceFile), before);

    Preferences::save();
    EXPECT_NE(DataFolder::read(kPreferenceFile)->find("300"), std::string::npos);
}

TEST_F(StorageTest, AFileThatCannotBeWrittenHoldsBackTheSaveThatCountsOnItUntilItCan) {
    // Folders where the drafts of the file would go make every write of it fail, as long as they are there.
    const std::array drafts{temp.path() / "table.dat.new", temp.path() / "table.dat.staged"};
    for (const bool inTransaction : {true, false}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "on its own");
        const Preferences preferences;
        Preferences::setInt("match", 1);
        ASSERT_TRUE(Preferences::writeFile("table.dat", "old"));
        Preferences::save();
        const auto saved = DataFolder::read(kPreferenceFile);

        for (const fs::path& draft : drafts) fs::create_directory(draft);
        {
            std::optional<Preferences::Transaction> transaction;
            // Held in an optional, the transaction ends with this scope in one round and is left
            // out in the other, while the steps stay the same.
            if (inTransaction) transaction.emplace();
            Preferences::setInt("match", 2);
            EXPECT_FALSE(Preferences::writeFile("table.dat", "new"));
        }
        // A further save must not let the new match number out either, as long as the table it
        // belongs to is not on the disk. In memory the number is already 2.
        Preferences::save();
        EXPECT_EQ(DataFolder::read("table.dat"), "old");
        EXPECT_EQ(DataFolder::read(kPreferenceFile), saved);
        EXPECT_EQ(Preferences::getInt("match"), 2);

        for (const fs::path& draft : drafts) fs::remove(draft);
        Preferences::save();
        // The refused content was remembered, so one plain save writes the table and then the
        // preferences that count on it. The list of staged files is gone once they are in place.
        EXPECT_EQ(DataFolder::read("table.dat"), "new");
        EXPECT_NE(DataFolder::read(kPreferenceFile)->find("\"match\": 2"), std::string::npos);
        EXPECT_FALSE(Preferences::has("stagedFiles"));
    }
}

TEST_F(StorageTest, EveryDamagedPreferenceFileIsKeptAsideAndCountsAsMissing) {
    // One bad entry is enough to refuse a whole file: 4294967296 does not fit an int of 32 bits,
    // and a list is no value of a preference, though the coins beside them are well formed. The
    // last text nests 100,000 lists, which could exhaust the stack of a reader that calls itself
    // for each level.
    const std::array<std::string, 6> damaged{"",
                                             R"({"coins": 20)",
                                             "[1]",
                                             R"({"coins": 5, "big": 4294967296})",
                                             R"({"coins": 5, "list": []})",
                                             std::string(100'000, '[')};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        std::ofstream(temp.path() / kPreferenceFile) << damaged[i];
        const Preferences preferences;
        EXPECT_FALSE(Preferences::has("coins")) << i;
        EXPECT_FALSE(exists(kPreferenceFile)) << i;
        // Earlier damaged files are not replaced. The first is kept as .damaged, the second as
        // .damaged2, and so on up to .damaged6.
        EXPECT_EQ(DataFolder::read(kPreferenceFile + (".damaged" + (i == 0 ? "" : std::to_string(i + 1)))),
                  damaged[i]);
    }
}

// A pipe with no writer, a device without end and a file far larger than any save, where a save should be.
void makeNoSave(const fs::path& file, int kind) {
    if (kind == 0) {
        ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
    }
    if (kind == 1) fs::create_symlink("/dev/zero", file);
    if (kind == 2) {
        std::ofstream(file) << "x";
        // One byte past the largest size that is read. The file is stretched and not filled, so it
        // takes next to no room on most disks.
        fs::resize_file(file, RegularFile::kLargest + 1);
    }
}

TEST_F(StorageTest, AFileThatIsNoOrdinarySaveIsSetAsideAndSavedOverWithoutBeingWaitedOn) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        for (const char* name : {"playerInfo.dat", "written.dat", "staged.dat"}) {
            // The name for setting aside is freed as well, so that each kind is moved to the same
            // one.
            fs::remove(temp.path() / name);
            fs::remove(temp.path() / (name + std::string(".damaged")));
            makeNoSave(temp.path() / name, kind);
        }
        EXPECT_EQ(DataFolder::read("playerInfo.dat"), std::nullopt);
        // The status of the link itself is asked for, since a link to a device would otherwise be
        // judged by its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp.path() / "playerInfo.dat")));
        EXPECT_TRUE(fs::exists(fs::symlink_status(temp.path() / "playerInfo.dat.damaged")));

        EXPECT_TRUE(DataFolder::write("written.dat", "new"));
        EXPECT_EQ(DataFolder::stage("staged.dat", "new"), DataFolder::Draft::Written);
        DataFolder::commit("staged.dat");
        EXPECT_EQ(DataFolder::read("written.dat"), "new");
        EXPECT_EQ(DataFolder::read("staged.dat"), "new");
    }
}

TEST(StorageOfTheGame, APreferenceFileThatIsNoOrdinaryFileIsSetAsideAndTheGameStarts) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        const TempFolder folder;
        makeNoSave(folder.path() / kPreferenceFile, kind);
        // Were the game to wait on the pipe or read the device without end, the timeout would stop
        // it with an exit code other than 0. Each of the two commands answers with an empty
        // object.
        Process driver("timeout 60 drovana-drive --data-dir " + folder.path().string(),
                       "scene MainMenuScene\nquit\n");
        EXPECT_EQ(driver.wait(), 0) << driver.errors();
        EXPECT_EQ(driver.output(), "{}\n{}\n");
        EXPECT_TRUE(
            fs::exists(fs::symlink_status(folder.path() / (kPreferenceFile + std::string(".damaged")))));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() / kPreferenceFile)));
    }
}

// Sets the variable for as long as it lives, or unsets it for nothing.
class Environment {
public:
    Environment(const char* name, const char* value) : name(name) {
        // An unset variable leaves this empty, which differs from a variable set to an empty text.
        // The destructor can so restore either state exactly.
        if (const char* old = std::getenv(name)) before = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // The pointer is kept and not the text, so the name must outlive this object, as a literal
    // does.
    const char* name;
    std::optional<std::string> before;
};

TEST(StandardDataFolder, IsUnderTheDataHomeOnlyWhenThatIsAbsolute) {
    const TempFolder home;
    const std::string absolute = (home.path() / "data").string();
    const std::string underHome = (home.path() / ".local/share/Drovana/").string();
    const std::pair<const char*, std::string> cases[] = {{absolute.c_str(), absolute + "/Drovana/"},
                                                         {nullptr, underHome},
                                                         {"relative", underHome},
                                                         {"", underHome}};
    const Environment homeIsTemporary("HOME", home.path().c_str());
    const fs::path folderBefore = fs::current_path();
    fs::current_path(home.path()); // where a relative folder would land
    for (const auto& [dataHome, expected] : cases) {
        SCOPED_TRACE(dataHome ? dataHome : "unset");
        // The variable must be set before the data folder is made, which works out its place at
        // that moment. An empty or relative value counts like an unset one and leads to the folder
        // under the home.
        const Environment dataHomeIs("XDG_DATA_HOME", dataHome);
        const DataFolder standard("");
        EXPECT_EQ(DataFolder::path(""), expected);
        EXPECT_TRUE(fs::is_directory(expected));
    }
    EXPECT_FALSE(fs::exists(home.path() / "relative"));
    // The working folder is left before the temporary home goes away at the end of the test.
    fs::current_path(folderBefore);
}

TEST_F(StorageTest, AStagedFileTakesItsPlaceOnlyWhenTheSavedPreferencesCountOnIt) {
    struct Case {
        const char* stagedFiles; // as the preferences name them
        const char* content;     // of the file afterwards
    };
    // A draft that the preferences do not name is dropped, and the old file stays. A named file
    // without a draft, as b.dat here, does not stop the one after it. A name that leads out of the
    // folder is not followed, even if its last part matches a draft.
    for (const auto& [stagedFiles, content] : {Case{"", "old"}, Case{"a.dat\n", "new"},
                                               Case{"b.dat\na.dat\n", "new"}, Case{"../a.dat\n", "old"}}) {
        SCOPED_TRACE(stagedFiles);
        std::ofstream(temp.path() / "a.dat") << "old";
        std::ofstream(temp.path() / "a.dat.staged") << "new";
        std::ofstream(temp.path() / kPreferenceFile) << nlohmann::json{{"stagedFiles", stagedFiles}}.dump();
        {
            const Preferences preferences;
            EXPECT_FALSE(Preferences::has("stagedFiles"));
        }
        EXPECT_EQ(DataFolder::read("a.dat"), content);
        EXPECT_FALSE(exists("a.dat.staged"));
        // The key is cleared from the file on the disk too, so a later start does not look for the
        // same drafts again.
        EXPECT_EQ(DataFolder::read(kPreferenceFile), "{}\n");
    }
}

TEST(FileSizeLimit, IsMetAsAFullDiskThatTheGameTellsOf) {
    const TempFolder folder;
    const std::string preferences(40'000, 'x'); // past the limit of 32 KiB
    // The shell counts this limit in blocks of 512 bytes, and 64 of them make 32,768. With exec
    // the game takes the place of the shell and keeps the limit.
    Process driver("sh -c 'ulimit -f 64 && exec drovana-drive --data-dir " + folder.path().string() + "'",
                   "pref filler string " + preferences + "\nscene MainMenuScene\nstep 60\nui\nquit\n");
    EXPECT_EQ(driver.wait(), 0) << driver.errors();
    EXPECT_THAT(driver.errors(), testing::HasSubstr("preferences.json: File too large"));
    EXPECT_THAT(driver.output(), testing::HasSubstr(R"("text":"Progress is not being saved")"));
    EXPECT_FALSE(fs::exists(folder.path() / "preferences.json.new"));
}

// Coins and goods add up to this after each purchase, so a save of one without the other can be
// told.
constexpr int kPurse = 1'000'000;
// 262,144 bytes, which makes the write long enough for a kill to land inside it.
constexpr std::size_t kFileSize = 256 << 10;

// Tells the pipe when it has saved once.
[[noreturn]] void buyAndSaveForEver(int pipe) {
    const Preferences preferences;
    while (true) {
        // The count goes on from what was saved, so each new child continues where the killed one
        // stopped.
        const int goods = Preferences::getInt("goods") + 1;
        {
            const Preferences::Transaction purchase;
            Preferences::saveInt("coins", kPurse - goods);
            // The file is filled with one byte taken from the number of goods, so its content
            // shows which purchase it belongs to, and a mix of two would show as well.
            Preferences::writeFile("goods.dat", std::string(kFileSize, static_cast<char>(goods)));
            Preferences::saveInt("goods", goods);
        }
        // The exchange leaves -1 behind, so the pipe is closed after the first purchase and not
        // again.
        if (pipe >= 0) close(std::exchange(pipe, -1));
    }
}

void killWhileSaving(useconds_t delay) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) buyAndSaveForEver(ends[1]);

    // The parent must close its own writing end, or the read below would wait for ever. It returns
    // 0 when the child closes the last one, which tells that a first save is done.
    close(ends[1]);
    char nothing = 0;
    EXPECT_EQ(read(ends[0], &nothing, 1), 0);
    close(ends[0]);
    usleep(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewDataWhole) {
    for (int round = 0; round < 60; ++round) {
        // The delay grows by 50 microseconds a round, from 0 to 2,950, so the kills fall on
        // different moments of a save.
        killWhileSaving(round * 50);

        // Opening the preferences comes before the file is read, because it puts a staged file in
        // its place if the saved preferences count on it.
        const Preferences preferences;
        const int goods = Preferences::getInt("goods");
        // Each round adds at least one purchase that was saved before the kill, so after round 0
        // there is at least 1, and after round 59 at least 60.
        ASSERT_GT(goods, round);
        ASSERT_EQ(Preferences::getInt("coins"), kPurse - goods);

        ASSERT_EQ(DataFolder::read("goods.dat"), std::string(kFileSize, static_cast<char>(goods)));
    }
}

} // namespace
} // namespace drovana
