#pragma once

#include "menus/shops/ItemShop.h"

namespace drovana {

// The stadium shop, between the kit shop and the ball shop.
class StadiumSelectionListiner final : public ItemShop {
public:
    StadiumSelectionListiner();

    Ref<Node> buyWigdet; // moves to the stadium that one more click would buy
    Ref<Label> priceLabel;

    // The button is named with its stadium's number.
    void onkitClicked(const Node& button);
    void back();
    void next();

private:
    void apply(int item) override;
    void showArmed(std::optional<int> item) override;
};

} // namespace drovana
