#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// The edge of a challenge's area: a user's player who touches it has failed the attempt.
class AreaBoundary : public Component {
    void onTriggerEnter(Collider& other) override;
};

} // namespace drovana
