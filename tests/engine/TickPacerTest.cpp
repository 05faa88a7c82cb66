/*
 * Feeds the pacer made-up times instead of a real clock, so the number of ticks depends on nothing
 * but the intervals given.
 */
#include <gtest/gtest.h>

#include "engine/time/TickPacer.h"

namespace drovana {
namespace {

using namespace std::chrono_literals;

TEST(TickPacer, GivesSixtyTicksASecondWhateverTheDisplayDoes) {
    for (const auto betweenPictures : {2ms, 16ms, 50ms}) {
        const TickPacer::Clock::time_point start;
        TickPacer pacer(start);
        int ticks = 0;
        for (auto now = start; now <= start + 10s; now += betweenPictures) ticks += pacer.takeDueTicks(now);
        EXPECT_NEAR(ticks, 600, 1) << betweenPictures.count();
    }
}

// Five seconds would be 300 ticks; beyond the cap they are dropped, so 17 ms later one tick is
// due.
TEST(TickPacer, DoesNotRaceToMakeUpForAHitch) {
    const TickPacer::Clock::time_point start;
    TickPacer pacer(start);
    EXPECT_EQ(pacer.takeDueTicks(start + 5s), TickPacer::kMostTicksPerPicture);
    EXPECT_EQ(pacer.takeDueTicks(start + 5s + 17ms), 1);
}

} // namespace
} // namespace drovana
