#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Shows the ChallengeController's dunk button while a user's player is inside.
class DunkArea : public Component {
    void onTriggerEnter(Collider& other) override { showButton(other, true); }
    void onTriggerExit(Collider& other) override { showButton(other, false); }

    static void showButton(const Collider& visitor, bool shown);
};

} // namespace drovana
