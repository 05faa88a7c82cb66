/*
 * Derives a component's life from a few flags: refresh() compares them with the node's state and
 * calls the hooks that are due. Routines and delayed calls are handed to the scheduler under
 * separate kinds, so each can be stopped without the other.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace drovana {
namespace {

// Takes the callback by value, so that it lives in the coroutine's frame throughout the wait.
Routine callLater(float delay, std::function<void()> callback) {
    co_await seconds(delay);
    callback();
}

} // namespace

void Component::setEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    refresh();
}

void Component::run(Routine routine) {
    // On an inactive node the routine is dropped, not postponed.
    if (owner->isActive()) Scheduler::current().start(*this, Scheduler::Kind::Routine, std::move(routine));
}

void Component::stopRoutines() {
    Scheduler::current().stop(*this, Scheduler::Kind::Routine);
}

void Component::after(float delay, std::function<void()> callback) {
    Scheduler::current().start(*this, Scheduler::Kind::DelayedCall, callLater(delay, std::move(callback)));
}

void Component::cancelDelayedCalls() {
    Scheduler::current().stop(*this, Scheduler::Kind::DelayedCall);
}

void Component::refresh() {
    if (!wired) return;
    if (!created && owner->isActive()) {
        created = true;
        onCreate();
    }
    if (created && !owner->isActive()) stopRoutines();

    const bool shouldRun = enabled && owner->isActive();
    if (running == shouldRun) return;
    // Set before the hooks, so that one which calls setEnabled() re-enters refresh() with the new
    // state.
    running = shouldRun;
    if (!running) {
        onDisable();
        return;
    }
    if (!started) World::current().awaitStart(*this);
    onEnable();
}

} // namespace drovana
