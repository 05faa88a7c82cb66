#pragma once

#include <string_view>

#include "engine/scene/Scene.h"

namespace drovana {

// Opens the next screen and closes the one that `from` is part of.
inline void handOver(const Component& from, std::string_view next) {
    instantiate(next);
    from.node().root().destroy();
}

} // namespace drovana
