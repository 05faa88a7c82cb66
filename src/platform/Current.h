#pragma once

#include "platform/Fatal.h"

namespace drovana {

// Base of a service of which one is alive at a time. Its owner decides its lifetime; everyone else
// reaches it through current().
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return instance != nullptr; }

    static T& current() {
        if (!instance) fatal("a service was used outside its lifetime");
        return static_cast<T&>(*instance);
    }

protected:
    Current() {
        if (instance) fatal("a service was started twice");
        instance = this;
    }
    ~Current() { instance = nullptr; }

private:
    static inline Current* instance = nullptr;
};

} // namespace drovana
