/*
 * Checks the two files that the local analytics write, one for events and one for crash reports.
 * Both hold one JSON object to a line, and the tests are about keeping that true when the disk is
 * full, when an earlier line was cut short or when something else stands in a file's place. A
 * limit on the size of files plays the full disk. Crashes are real aborts in the child process of
 * a death test, whose report the parent then reads from the shared folder.
 */
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include "drive/TempFolder.h"
#include "platform/DataFolder.h"
#include "platform/WallClock.h"
#include "platform/builtin/LocalAnalytics.h"
#include "support/FileSizeLimit.h"

namespace drovana {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The order of the members matters: the data folder is there before the analytics that write to
// it, and the queue before the analytics that refer to it. They are destroyed the other way round.
class LocalAnalyticsFiles : public testing::Test {
protected:
    TempFolder folder;
    DataFolder data{folder.path()};
    WallClock clock{WallClock::Kind::Scripted};
    CallbackQueue callbacks;
    LocalAnalytics analytics{callbacks};
};

TEST_F(LocalAnalyticsFiles, TheEventsStayWithinTheirLimitAndKeepTheNewest) {
    // Fifty events of over 50,000 bytes each come to more than 2.5 million bytes. The sum takes in
    // every file in the folder, so older events moved to a second file count as well.
    const std::string padding(50'000, 'x');
    for (int i = 0; i < 50; ++i) Analytics::customEvent("Long", {{"number", i}, {"padding", padding}});

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) total += file.file_size();
    EXPECT_LE(total, 2 * JsonLines::kSizeLimit);
    EXPECT_THAT(DataFolder::read("analytics.jsonl").value(), HasSubstr(R"("number":49)"));
}

TEST_F(LocalAnalyticsFiles, AnEventThatDoesNotFitLeavesNoPartOfItself) {
    Analytics::customEvent("First", {});
    {
        // The second event is longer than the 40 bytes left, so a write could end partway.
        // Whatever part reached the file must be taken out again, or the third event would be
        // glued to it and the parsing below would throw.
        const FileSizeLimit nearlyFull(std::filesystem::file_size(DataFolder::path("analytics.jsonl")) + 40);
        Analytics::customEvent("Second", {{"padding", std::string(100, 'x')}});
    }
    Analytics::customEvent("Third", {});

    std::istringstream lines(DataFolder::read("analytics.jsonl").value());
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
        events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
    }
    EXPECT_THAT(events, ElementsAre("First", "Third"));
}

// A last line without a line end is still returned, and a closing line end adds no empty line
// after it. An empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream lines(text);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    return all;
}

constexpr const char* kTorn = R"({"event":"Torn)";

TEST_F(LocalAnalyticsFiles, AnEventAfterALineCutShortStartsALineOfItsOwn) {
    std::ofstream(DataFolder::path("analytics.jsonl")) << kTorn;
    Analytics::customEvent("Next", {});
    const std::vector<std::string> lines = linesOf(DataFolder::read("analytics.jsonl").value());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], kTorn);
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("event"), "Next");

    std::ofstream(DataFolder::path("analytics.jsonl")) << kTorn;
    {
        // The torn line has 14 bytes, and the limit of 15 leaves room for the line end that would
        // close it, but not for the event. The line end must then be taken back too, so the file
        // is unchanged.
        const FileSizeLimit roomForALineEnd(std::strlen(kTorn) + 1);
        Analytics::customEvent("Next", {});
    }
    EXPECT_EQ(DataFolder::read("analytics.jsonl"), kTorn);
}

// The crash comes in a child, so the limit on its files' size stands for a disk that is nearly full there.
TEST_F(LocalAnalyticsFiles, ACrashReportIsWholeOrAbsentAndOnALineOfItsOwn) {
    struct Case {
        std::string before;
        std::optional<rlim_t> room; // beyond the file's size, when the disk is nearly full
        std::string after;          // the lines of the file but the report's, which is last when it fits
        bool reported;
    };
    const std::string whole = "{\"event\":\"Whole\"}\n";
    // A report is far longer than the 10 bytes of room in the first three cases, so nothing of it
    // may stay. With enough room, the torn line first gets its line end, and a whole line gets no
    // second one.
    const Case cases[] = {{"", 10, "", false},
                          {whole, 10, whole, false},
                          {kTorn, 10, kTorn, false},
                          {kTorn, std::nullopt, std::string(kTorn) + '\n', true},
                          {whole, std::nullopt, whole, true}};
    // The handlers are installed before the death tests begin, so that each child has them when it
    // aborts.
    analytics.collectCrashReports();
    for (const Case& crash : cases) {
        SCOPED_TRACE(crash.before);
        std::ofstream(DataFolder::path("crashes.jsonl"), std::ios::trunc) << crash.before;
        EXPECT_DEATH(
            {
                std::optional<FileSizeLimit> nearlyFull;
                if (crash.room) nearlyFull.emplace(crash.before.size() + *crash.room);
                std::abort();
            },
            "");
        const std::string content = DataFolder::read("crashes.jsonl").value_or("");
        EXPECT_TRUE(content.starts_with(crash.after)) << content;
        // What follows the expected beginning is the report alone: one line, or nothing at all.
        const std::vector<std::string> lines = linesOf(content.substr(crash.after.size()));
        ASSERT_EQ(lines.size(), crash.reported ? 1 : 0) << content;
        if (crash.reported) {
            EXPECT_EQ(nlohmann::json::parse(lines[0]).at("signal"), "SIGABRT");
            EXPECT_TRUE(content.ends_with('\n'));
        }
    }
}

TEST_F(LocalAnalyticsFiles, ACrashLeavesAReportAndStillEndsTheProgram) {
    analytics.collectCrashReports();
    EXPECT_DEATH(std::abort(), "");
    EXPECT_THAT(DataFolder::read("crashes.jsonl").value_or(""), HasSubstr(R"("signal":"SIGABRT")"));
}

// What takes the report's place while the game runs: it does not end the program's last moment in a wait, and
// the report goes nowhere outside the data folder.
TEST_F(LocalAnalyticsFiles, ACrashReportGoesOnlyIntoAnOrdinaryFile) {
    const TempFolder outside;
    const std::filesystem::path reports = DataFolder::path("crashes.jsonl");
    analytics.collectCrashReports();
    for (const bool isPipe : {true, false}) {
        SCOPED_TRACE(isPipe ? "a pipe" : "a link");
        // This removes the pipe or link itself and not what a link points to.
        std::filesystem::remove(reports);
        if (isPipe) {
            // Nobody reads from this pipe, so opening it for writing in the ordinary way would
            // block, and the child would never die.
            ASSERT_EQ(mkfifo(reports.c_str(), S_IRUSR | S_IWUSR), 0);
        } else {
            std::filesystem::create_symlink(outside.path() / "reports", reports);
        }
        EXPECT_DEATH(std::abort(), "");
        EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
    }
}

} // namespace
} // namespace drovana
