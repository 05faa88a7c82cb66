#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace drovana {

// A break in a match, which its button ends.
class HalfTimeMenuListener final : public Component {
public:
    void startMatchButtonClicked() {
        Time::setScale(1);
        node().root().destroy();
    }
};

} // namespace drovana
