/*
 * Checks that a moment is written as local time with its offset from UTC, and that such text leads
 * back to the same moment whatever zone it was written in. Text without an offset, with an
 * impossible date or time, or with a stray character must give no moment.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/WallClock.h"

namespace drovana {
namespace {

constexpr Moment kLeapDayNoon{1'709'208'000}; // 29 February 2024, UTC

std::string textInZone(Moment moment, const char* zone) {
    const char* const own = std::getenv("TZ");
    // Copied before setenv runs, since that call may overwrite or free the storage getenv points
    // to.
    const std::string before = own ? own : "";
    setenv("TZ", zone, 1);
    tzset();
    std::string text = WallClock::toText(moment);
    own ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
    tzset();
    return text;
}

TEST(WallClockTest, AMomentIsWrittenInLocalTimeAndReadBackInAnyZone) {
    // In POSIX zone names hours west of UTC are positive: WEST3:30 makes 12:00 into 08:30, and
    // EAST-13 makes it 01:00 on the next day.
    const std::pair<const char*, const char*> cases[]{
        {"UTC0", "2024-02-29T12:00:00+00:00"},
        {"WEST3:30", "2024-02-29T08:30:00-03:30"},
        {"EAST-13", "2024-03-01T01:00:00+13:00"},
    };
    for (const auto& [zone, text] : cases) {
        EXPECT_EQ(textInZone(kLeapDayNoon, zone), text);
        EXPECT_EQ(WallClock::parse(text), kLeapDayNoon) << text;
    }
    EXPECT_EQ(WallClock::parse("2024-02-29T12:00:00.1234567Z"), kLeapDayNoon);
}

TEST(WallClockTest, OtherTextIsNoMoment) {
    for (const char* text :
         {"", "tomorrow", "2024-02-29T12:00:00", "2023-02-29T12:00:00Z", "2024-02-29T24:00:00Z",
          "2024-02-29T12:00:00+1", "2024-02-29T12:00:00+01:60", "2024-02-29T12:00:00Z "}) {
        EXPECT_FALSE(WallClock::parse(text)) << text;
    }
}

} // namespace
} // namespace drovana
