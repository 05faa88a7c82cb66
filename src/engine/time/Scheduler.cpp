#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/time/Time.h"

namespace drovana {
namespace {

// Times this close count as equal, so that a wait of 0.1 s takes six ticks and not seven.
constexpr double kResolution = 1e-5;

double timeOnClock(bool inRealTime) {
    return inRealTime ? Time::realNow() : Time::now();
}

} // namespace

double Scheduler::Task::overdue() const {
    return std::floor((timeOnClock(inRealTime) - wakeAt) / kResolution + 0.5);
}

void Scheduler::start(Tracked& owner, Kind kind, Routine routine) {
    tasks.push_back(std::make_unique<Task>(Task{owner, kind, std::move(routine)}));
    resume(*tasks.back());
}

void Scheduler::stop(const Tracked& owner, Kind kind) {
    for (const auto& task : tasks) {
        if (task->kind == kind && task->owner.get() == &owner) task->owner = nullptr;
    }
}

void Scheduler::wakeDue() {
    std::erase_if(tasks, [](const auto& task) { return !task->owner; });

    due.clear();
    for (const auto& task : tasks) {
        const bool clockRuns = task->inRealTime || Time::delta() > 0;
        if (clockRuns && task->sleptInTick < Time::tick() && task->overdue() >= 0) due.push_back(task.get());
    }
    std::sort(due.begin(), due.end(), [](const Task* a, const Task* b) {
        return std::tuple(-a->overdue(), a->sleptAs) < std::tuple(-b->overdue(), b->sleptAs);
    });
    for (Task* task : due) {
        if (task->owner) resume(*task);
    }
}

void Scheduler::resume(Task& task) {
    const std::optional<Wait> wait = task.routine.resume();
    if (!wait) {
        task.owner = nullptr;
        return;
    }
    task.inRealTime = wait->inRealTime;
    task.wakeAt = timeOnClock(wait->inRealTime) + wait->duration;
    task.sleptInTick = Time::tick();
    task.sleptAs = ++sleeps;
}

} // namespace drovana
