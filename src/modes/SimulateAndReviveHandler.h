#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace drovana {

// A button that trades a rewarded video for a full sprint bar or for a won match. Its node's name says which.
class SimulateAndReviveHandler final : public Component {
public:
    using updateStamina = Event<float>;

    static constexpr const char* kRefillButton = "ReFillsprintBar";
    static constexpr const char* kSimulateButton = "SimulateMatch";

    // Raised with the sprint bar's new fill.
    static inline updateStamina ReViveStamina;

    // Asks for the video on behalf of this button.
    void GetRewarded(Node& nam);

    void WatchAd();
    void OnCancleReward();

    // Makes up a win, and leaves this button's screen for the mode's end screen.
    void GenrateResult();
    void InstentiateMenu();

private:
    void onStart() override;
    void onDisable() override { OnCancleReward(); }

    std::string CurrentObjectName;
    Ref<Node> CurrentObject;
};

} // namespace drovana
