#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace drovana {

// Holds a provider's answers, so that none arrives inside the call that asked for it.
class CallbackQueue {
public:
    template <class Callback, class... Args>
    void post(Callback callback, Args... args) {
        waiting.emplace_back([callback = std::move(callback), args...] { callback(args...); });
    }

    // What these callbacks post waits for the next delivery.
    void deliver() {
        for (const auto& callback : std::exchange(waiting, {})) callback();
    }

private:
    std::vector<std::function<void()>> waiting;
};

} // namespace drovana
