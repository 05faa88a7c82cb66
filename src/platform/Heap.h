#pragma once

#include <cstdint>

#include "platform/Current.h"

namespace drovana {

// The C allocator's memory. To collect is to hand its free pages back to the system. Every operation is
// cheap enough to call in every frame.
class Heap : public Current<Heap> {
public:
    static constexpr std::int64_t kIncrementalTimeSlice = 3'000'000; // nanoseconds

    // Whether free() collects by itself, for the whole process.
    static void disableAutomaticCollection();
    static void enableAutomaticCollection();

    // Measured only every few seconds, because the allocator walks its free lists to answer.
    static std::int64_t bytesInUse();

    // At once, but only once for each measurement.
    static void collect();

    // A collection cannot be split, so the budgets are saved up until they pay for a whole one.
    static void collectIncrementally(std::int64_t nanoseconds);

private:
    std::int64_t measuredBytes = 0;
    std::int64_t nextMeasurement = 0;    // nanoseconds on the steady clock
    std::int64_t savedBudget = 0;        // nanoseconds
    std::int64_t lastCollectionTime = 0; // nanoseconds
    bool collectedSinceMeasured = false;
};

} // namespace drovana
