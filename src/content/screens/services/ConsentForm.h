#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace drovana {

// Passes on the player's answer, once, and closes.
class ConsentForm : public Component {
public:
    std::function<void(bool accepted)> answer;

    void acceptConsent() { closeWith(true); }
    void refuseConsent() { closeWith(false); }

private:
    void closeWith(bool accepted) {
        if (const auto tell = std::exchange(answer, nullptr)) tell(accepted);
        node().destroy();
    }
};

} // namespace drovana
