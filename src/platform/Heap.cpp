#include "platform/Heap.h"

#include <chrono>
#include <limits>
#include <utility>

#include <malloc.h>

namespace drovana {
namespace {

constexpr std::int64_t kMeasurementInterval = 5'000'000'000; // nanoseconds
constexpr int kLargestHeapBlock = 1 << 20;                   // bytes

std::int64_t steadyNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

void Heap::disableAutomaticCollection() {
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());

    // Setting one threshold stops the allocator from raising the other as it goes, which would leave every
    // middling buffer to be mapped and unmapped anew. Blocks beyond the largest, such as pictures and sounds
    // that last as long as their scene, are still mapped on their own: their pages then go back to the system
    // as soon as they are freed, rather than staying in the heap until a collection.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

void Heap::enableAutomaticCollection() {
    constexpr int kUsualTrimThreshold = 128 * 1024; // bytes
    mallopt(M_TRIM_THRESHOLD, kUsualTrimThreshold);
}

std::int64_t Heap::bytesInUse() {
    Heap& self = current();
    if (const std::int64_t now = steadyNanoseconds(); now >= self.nextMeasurement) {
        const struct mallinfo2 figures = mallinfo2();
        self.measuredBytes = static_cast<std::int64_t>(figures.uordblks + figures.hblkhd);
        self.nextMeasurement = now + kMeasurementInterval;
        self.collectedSinceMeasured = false;
    }
    return self.measuredBytes;
}

void Heap::collect() {
    Heap& self = current();
    if (std::exchange(self.collectedSinceMeasured, true)) return;
    const std::int64_t start = steadyNanoseconds();
    malloc_trim(0);
    self.lastCollectionTime = steadyNanoseconds() - start;
    self.savedBudget = 0;
}

void Heap::collectIncrementally(std::int64_t nanoseconds) {
    Heap& self = current();
    self.savedBudget += nanoseconds;
    if (self.savedBudget >= self.lastCollectionTime) collect();
}

} // namespace drovana
