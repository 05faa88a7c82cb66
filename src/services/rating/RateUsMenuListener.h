#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// The menus' dialog that asks for a store rating.
class RateUsMenuListener : public Component {
public:
    void RateNowButtonClicked();
    void LaterButtonClicked();
};

} // namespace drovana
