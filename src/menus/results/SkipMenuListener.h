#pragma once

#include "engine/scene/Node.h"

namespace drovana {

// A button that goes away when it is pressed.
class SkipMenuListener final : public Component {
public:
    void OnClick() {
        if (node().name == "btnSkip") node().setActive(false);
    }
};

} // namespace drovana
