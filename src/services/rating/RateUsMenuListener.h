#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// The menus' dialog that asks for a store rating. Without a store page to rate on it closes at once.
class RateUsMenuListener : public Component {
public:
    void RateNowButtonClicked();
    void LaterButtonClicked();

private:
    void onCreate() override;
};

} // namespace drovana
