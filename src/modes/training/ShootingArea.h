#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// A spot of the shooting challenge: the shoot button shows only while the user stands on it.
class ShootingArea : public Component {
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace drovana
