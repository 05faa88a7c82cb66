#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class Label;

// Tells the player how many coins are missing for an item, and offers a video that earns some.
class CoinsAlertMenuListener final : public Component {
public:
    using CoinAlert = Event<>;

    static inline std::string itemName;
    static inline int itemCost = 0; // the whole price, not the shortfall

    // Raised when the coins for a video have been paid.
    static inline CoinAlert coinAlert;

    Ref<Label> itemNameLabel;
    Ref<Label> itemCostLabel;
    Ref<Label> descriptionLabel;
    Ref<Node> alertBoxBody;

    static void open(std::string name, int cost);

    // Shows the item and the shortfall, or cancels when there is none.
    void Starter();

    void OKButtonClicked();
    void CancelButtonClicked();
    void WatchVideoAdsClicked();
    void CoinsRewardGiven();

private:
    static inline const PerRun perRun{itemName, itemCost};

    void onEnable() override;
    void onDisable() override;

    // Asks for the offer that goes with a kit or a ball, while some are still to be had.
    void SpawnIAPPopup(bool onRewardedAd);
};

} // namespace drovana
