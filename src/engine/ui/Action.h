#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace drovana {

// What a control does, and the name by which scripts know it.
struct Action {
    std::string name;
    std::function<void()> run;

    explicit operator bool() const { return run != nullptr; }

    void operator()() const {
        if (run) run();
    }

    // Passes the component and copies of the arguments to `call`, unless the component is gone by then.
    template <class T, class Call, class... Args>
    static Action on(std::string name, T& component, Call call, Args... args) {
        return {std::move(name), [target = Ref<T>(component), call, args...] {
                    if (target) call(*target, args...);
                }};
    }
};

} // namespace drovana

#undef ACTION // GoogleMock has one that no test uses

// The action that calls a component's handler: ACTION(menu, back), or ACTION(shop, onkitClicked, 3). The
// arguments are copied, so a node goes in as std::ref(node) or as a Ref.
#define ACTION(component, handler, ...)                                                  \
    ::drovana::Action::on(#handler, component, [](auto& target_, const auto&... args_) { \
        target_.handler(args_...);                                                       \
    } __VA_OPT__(, ) __VA_ARGS__)
