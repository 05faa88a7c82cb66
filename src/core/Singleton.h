#pragma once

#include "engine/scene/Node.h"

namespace drovana {

// Makes `self` the one instance of its class, unless another is alive: then its node is destroyed instead.
template <class T>
bool claimInstance(Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        self.node().destroy();
        return false;
    }
    instance = self;
    return true;
}

} // namespace drovana
