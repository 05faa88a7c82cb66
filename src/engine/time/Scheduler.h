#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "platform/Current.h"

namespace drovana {

// Wakes sleeping routines. Delayed calls and tweens are routines too; each ends with its owner.
class Scheduler : public Current<Scheduler> {
public:
    enum class Kind { Routine, DelayedCall, Tween };

    // Runs the routine up to its first wait.
    void start(Tracked& owner, Kind kind, Routine routine);

    // A routine that is running just now goes on to its next wait.
    void stop(const Tracked& owner, Kind kind);

    // The longest overdue first, and equal times in the order in which they went to sleep.
    void wakeDue();

private:
    struct Task {
        Ref<Tracked> owner; // cleared to end the task
        Kind kind;
        Routine routine;
        bool inRealTime = false;
        double wakeAt = 0;
        std::int64_t sleptInTick = 0;
        std::uint64_t sleptAs = 0; // place in the order of going to sleep

        double overdue(double gameNow, double realNow) const; // in steps of the clock's resolution
    };

    struct Due {
        double overdue;
        std::uint64_t sleptAs;
        Task* task;
    };

    void resume(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<Due> due;
    std::uint64_t sleeps = 0;
};

} // namespace drovana
