#pragma once

#include "engine/scene/Component.h"
#include "platform/services/Links.h"

namespace drovana {

// Asks for a review by opening the game's store page, if it has one.
class InappReviewManager : public Component {
public:
    void showRateMenu() { run(requireRate()); }

private:
    static constexpr float kRequestDelay = 0.1F; // seconds

    static Routine requireRate() {
        co_await realSeconds(kRequestDelay);
        Links::openStorePage();
    }
};

} // namespace drovana
