#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "drive/Driver.h"
#include "drive/Process.h"
#include "drive/TempFolder.h"
#include "menus/dialogs/UnsavedProgressNotice.h"
#include "platform/RegularFile.h"

namespace drovana {
namespace {

namespace fs = std::filesystem;

// What may stand where the game keeps one of its files, other than the file.
enum class Kind { Pipe, LinkToNothing, LinkLoop, Folder };
constexpr Kind kKinds[] = {Kind::Pipe, Kind::LinkToNothing, Kind::LinkLoop, Kind::Folder};
constexpr const char* kKindNames[] = {"a pipe", "a link to nothing", "a link loop", "a folder"};

// A link to nothing leads out of the data folder, to a place that must stay empty.
void plant(const fs::path& path, Kind kind, const fs::path& outside) {
    switch (kind) {
        case Kind::Pipe: ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); break;
        case Kind::LinkToNothing: fs::create_symlink(outside / path.filename(), path); break;
        case Kind::LinkLoop: fs::create_symlink(path.filename(), path); break;
        case Kind::Folder: fs::create_directories(path / "somebody's"); break;
    }
}

bool isOrdinaryOrAbsent(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    return !fs::exists(status) || fs::is_regular_file(status);
}

struct Place {
    const char* file;
    bool isSetAsideWhole; // or only when it is a folder, which may hold somebody's things: else it is cleared
    bool isTold;          // it held saved progress, and is set aside as the game reads it
    bool isSavedOver; // a save that meets a folder there in the middle of a run, unread, fails and is told
};

constexpr Place kPlaces[] = {
    {.file = "preferences.json.new", .isSetAsideWhole = false, .isTold = false, .isSavedOver = true},
    {.file = "PlayerListInfo.dat.staged", .isSetAsideWhole = false, .isTold = false, .isSavedOver = true},
    {.file = "analytics.jsonl", .isSetAsideWhole = true, .isTold = false, .isSavedOver = false},
    {.file = "crashes.jsonl", .isSetAsideWhole = true, .isTold = false, .isSavedOver = false},
    {.file = "preferences.json", .isSetAsideWhole = true, .isTold = true, .isSavedOver = true},
    {.file = "PlayerListInfo.dat", .isSetAsideWhole = true, .isTold = true, .isSavedOver = false},
};

class EntriesOfAnotherKind : public testing::Test {
protected:
    // A notice shows within a few ticks.
    static bool shows(Driver& driver, std::string_view text) {
        driver.step(10);
        return std::ranges::any_of(driver.texts(),
                                   [&](const SurveyedText& shown) { return shown.text == text; });
    }

    // A squad staged with the preferences, an event for the analytics file, and then a purchase.
    static void saveEverything(Driver& driver, int coins) {
        ASSERT_TRUE(driver.open("Menu_PlayerLineUp"));
        BasketBallConstants::updateCoins(coins);
    }

    std::string savedPreferences() const {
        return RegularFile::read(data.path() / "preferences.json").content.value_or("");
    }

    TempFolder data;
    TempFolder outside;
};

// At the start, whatever stands in the place of a file is cleared or set aside; in the middle of a run, a
// save goes round it or fails as on a full disk. Nothing is written through a link, nothing waits on a pipe,
// and the player is told when progress is lost.
TEST_F(EntriesOfAnotherKind, InThePlaceOfAFileThatTheGameWritesAreClearedOrSetAsideAndNeverFollowed) {
    for (const Place& place : kPlaces) {
        for (const Kind kind : kKinds) {
            SCOPED_TRACE(fmt::format("{} as {}", place.file, kKindNames[static_cast<int>(kind)]));
            fs::remove_all(data.path());
            fs::create_directory(data.path());
            const fs::path path = data.path() / place.file;
            plant(path, kind, outside.path());

            Driver driver({.dataFolder = data.path()});
            driver.enterScene(scenes::kMenus);
            bool isTold = shows(driver, UnsavedProgressNotice::kSetAsideText);
            saveEverything(driver, 321);
            isTold |= shows(driver, UnsavedProgressNotice::kSetAsideText);
            EXPECT_EQ(isTold, place.isTold);
            EXPECT_TRUE(isOrdinaryOrAbsent(path));
            const bool isSetAside = place.isSetAsideWhole || kind == Kind::Folder;
            EXPECT_EQ(fs::exists(fs::symlink_status(data.path() / (place.file + std::string(".damaged")))),
                      isSetAside);
            EXPECT_THAT(savedPreferences(), testing::HasSubstr("\"COINS_KEY\": 321"));

            fs::remove(path);
            plant(path, kind, outside.path());
            saveEverything(driver, 654);
            const bool fails = place.isSavedOver && kind == Kind::Folder;
            EXPECT_EQ(savedPreferences().find("\"COINS_KEY\": 654") == std::string::npos, fails);
            EXPECT_EQ(shows(driver, UnsavedProgressNotice::kText), fails);
            EXPECT_TRUE(fs::is_empty(outside.path()));
        }
    }
}

// Without its lock, a second copy could play on the same folder.
TEST(LockOfAnotherKind, RefusesTheStartInOneLine) {
    const TempFolder outside;
    for (const Kind kind : kKinds) {
        SCOPED_TRACE(kKindNames[static_cast<int>(kind)]);
        const TempFolder data;
        plant(data.path() / "in-use.lock", kind, outside.path());
        Process driver("timeout 30 drovana-drive --data-dir " + data.path().string(), "quit\n");
        EXPECT_EQ(driver.wait(), 1);
        EXPECT_THAT(driver.errors(), testing::HasSubstr("in-use.lock: it is not a regular file"));
        EXPECT_EQ(std::ranges::count(driver.errors(), '\n'), 1) << driver.errors();
        EXPECT_FALSE(fs::exists(data.path() / "preferences.json"));
        EXPECT_TRUE(fs::is_empty(outside.path()));
    }
}

} // namespace
} // namespace drovana
