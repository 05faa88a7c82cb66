#include <csignal>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "drive/TempFolder.h"
#include "platform/DataFolder.h"
#include "platform/WallClock.h"
#include "platform/builtin/LocalAnalytics.h"

namespace drovana {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalAnalyticsFiles : public testing::Test {
protected:
    TempFolder folder;
    DataFolder data{folder.path()};
    WallClock clock{WallClock::Kind::Scripted};
    CallbackQueue callbacks;
    LocalAnalytics analytics{callbacks};
};

TEST_F(LocalAnalyticsFiles, TheEventsStayWithinTheirLimitAndKeepTheNewest) {
    const std::string padding(50'000, 'x');
    for (int i = 0; i < 50; ++i) Analytics::customEvent("Long", {{"number", i}, {"padding", padding}});

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) total += file.file_size();
    EXPECT_LE(total, 2 * JsonLines::kSizeLimit);
    EXPECT_THAT(DataFolder::read("analytics.jsonl").value(), HasSubstr(R"("number":49)"));
}

// Files of this process may grow only this far, as on a disk that is nearly full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit before{};
};

TEST_F(LocalAnalyticsFiles, AnEventThatDoesNotFitLeavesNoPartOfItself) {
    Analytics::customEvent("First", {});
    {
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

TEST_F(LocalAnalyticsFiles, ACrashLeavesAReportAndStillEndsTheProgram) {
    analytics.collectCrashReports();
    EXPECT_DEATH(std::abort(), "");
    EXPECT_THAT(DataFolder::read("crashes.jsonl").value_or(""), HasSubstr(R"("signal":"SIGABRT")"));
}

} // namespace
} // namespace drovana
