#pragma once

#include <coroutine>
#include <optional>
#include <utility>

namespace drovana {

// How long a routine sleeps. It never wakes in the tick in which it went to sleep.
struct Wait {
    float duration = 0; // seconds
    bool inRealTime = false;
};

inline Wait seconds(float duration) {
    return {duration, false};
}

inline Wait realSeconds(float duration) {
    return {duration, true};
}

inline Wait nextFrame() {
    return realSeconds(0);
}

// A coroutine that reads from top to bottom and may `co_await` a Wait or another Routine. It does nothing
// until it is handed to Component::run(). Take parameters by value, and never write one as a lambda with
// captures: neither would outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    // Runs up to the next wait and returns it; nothing when the routine has ended.
    std::optional<Wait> resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner; // the routine that this one is waiting for, if any

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    static void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Routine routine) {
        inner = std::move(routine);
        return {};
    }
};

} // namespace drovana
