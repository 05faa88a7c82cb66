#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "platform/Heap.h"

namespace drovana {

// Takes over from the allocator the choice of when to give memory back, and makes it once a frame.
class GarbageMemoryManager : public Component {
public:
    enum class Collection { None, Incremental, Full };

    static constexpr std::int64_t kCollectAfterAllocating = 8 << 20; // bytes
    static constexpr std::int64_t kHighWater = 128 << 20;            // bytes

    // What each incremental request may spend: the whole of the allocator's time slice.
    static constexpr std::int64_t kBudgetPerFrame = Heap::kIncrementalTimeSlice; // nanoseconds

    // Notes this frame's bytes in use, and tells what they call for.
    Collection pace(std::int64_t memory);

private:
    void onStart() override;
    void onFrame() override;

    std::int64_t lastFrameMemory = 0; // bytes
    std::int64_t nextCollectAt = 0;   // bytes
};

} // namespace drovana
