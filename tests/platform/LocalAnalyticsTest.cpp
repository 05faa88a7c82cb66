#include <gmock/gmock.h>

#include "drive/TempFolder.h"
#include "platform/DataFolder.h"
#include "platform/WallClock.h"
#include "platform/builtin/LocalAnalytics.h"

namespace drovana {
namespace {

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

TEST_F(LocalAnalyticsFiles, ACrashLeavesAReportAndStillEndsTheProgram) {
    analytics.collectCrashReports();
    EXPECT_DEATH(std::abort(), "");
    EXPECT_THAT(DataFolder::read("crashes.jsonl").value_or(""), HasSubstr(R"("signal":"SIGABRT")"));
}

} // namespace
} // namespace drovana
