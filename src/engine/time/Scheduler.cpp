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

double Scheduler::Task::overdue(double gameNow, double realNow) const {
    return std::floor(((inRealTime ? realNow : gameNow) - wakeAt) / kResolution + 0.5);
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

    // A tween wakes every tick, so there are many due at once: each one's lateness is worked out only once.
    const double gameNow = Time::now();
    const double realNow = Time::realNow();
    const bool gameClockRuns = Time::delta() > 0;
    const std::int64_t tick = Time::tick();
    due.clear();
    for (const auto& task : tasks) {
        if (!(task->inRealTime || gameClockRuns) || task->sleptInTick >= tick) continue;
        const double overdue = task->overdue(gameNow, realNow);
        if (overdue >= 0) due.push_back({overdue, task->sleptAs, task.get()});
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return std::tuple(-a.overdue, a.sleptAs) < std::tuple(-b.overdue, b.sleptAs);
    });
    for (const Due& entry : due) {
        if (entry.task->owner) resume(*entry.task);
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
