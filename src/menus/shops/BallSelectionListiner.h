#pragma once

#include "menus/shops/ItemShop.h"

namespace drovana {

// The ball shop, whose next button starts the match.
class BallSelectionListiner final : public ItemShop {
public:
    BallSelectionListiner();

    void back();
    void next();
    void SpawnIAPBallPopUp();

private:
    void apply(int item) override;
    void onBought() override;
};

} // namespace drovana
