#pragma once

#include <utility>

#include "engine/scene/Ref.h"

namespace drovana {

// A callback for an outside service, which may answer after the component has gone.
template <class T, class... Args>
auto whileAlive(T& component, void (T::*method)(Args...)) {
    return [target = Ref<T>(component), method](Args... args) {
        if (T* alive = target.get()) (alive->*method)(std::forward<Args>(args)...);
    };
}

} // namespace drovana
