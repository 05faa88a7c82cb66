#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// A stretch of the lane that a challenge wants the user to follow. Leaving it is only logged.
class WalkingPath : public Component {
    void onTriggerExit(Collider& other) override;
};

} // namespace drovana
