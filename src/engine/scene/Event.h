#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace drovana {

// A list of listeners, each of which is in it at most once. Listeners may subscribe, unsubscribe or die
// while the event is raised; one that is gone by its turn is not called.
template <class... Args>
class Event {
public:
    void subscribe(Tracked& listener, std::function<void(Args...)> callback) {
        unsubscribe(listener);
        subscriptions.push_back({listener, std::move(callback)});
    }

    template <class Listener, class Base>
    void subscribe(Listener& listener, void (Base::*method)(Args...)) {
        subscribe(listener, [&listener, method](Args... args) { (listener.*method)(args...); });
    }

    void unsubscribe(const Tracked& listener) {
        std::erase_if(subscriptions,
                      [&](const auto& s) { return !s.listener || s.listener.get() == &listener; });
    }

    void clear() { subscriptions.clear(); }

    // The event itself must outlive the call.
    void raise(Args... args) const {
        const std::vector<Subscription> present = subscriptions;
        for (const Subscription& subscription : present) {
            if (isSubscribed(subscription.listener)) subscription.callback(args...);
        }
    }

private:
    struct Subscription {
        Ref<Tracked> listener;
        std::function<void(Args...)> callback;
    };

    bool isSubscribed(Ref<Tracked> listener) const {
        const auto matches = [&](const Subscription& s) { return s.listener == listener; };
        return listener && std::any_of(subscriptions.begin(), subscriptions.end(), matches);
    }

    std::vector<Subscription> subscriptions;
};

} // namespace drovana
