/*
 * Watches bytes in use once a frame and picks no collection, an incremental one or a full one.
 * onStart must first switch the automatic collector off, so that pace() alone decides.
 */
#include "core/GarbageMemoryManager.h"

#include "platform/Heap.h"

namespace drovana {

GarbageMemoryManager::Collection GarbageMemoryManager::pace(std::int64_t memory) {
    // A fall in memory moves the threshold: from 60 MB down to 50 MB, the next incremental
    // collection waits for 58 MB.
    if (memory < lastFrameMemory) nextCollectAt = memory + kCollectAfterAllocating;
    lastFrameMemory = memory;
    if (memory > kHighWater) return Collection::Full;
    return memory >= nextCollectAt ? Collection::Incremental : Collection::None;
}

void GarbageMemoryManager::onStart() {
    Heap::disableAutomaticCollection();
}

void GarbageMemoryManager::onFrame() {
    const Collection collection = pace(Heap::bytesInUse());
    if (collection == Collection::Incremental) Heap::collectIncrementally(kBudgetPerFrame);
    if (collection == Collection::Full) Heap::collect();
}

} // namespace drovana
