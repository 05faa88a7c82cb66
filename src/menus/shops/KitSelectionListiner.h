#pragma once

#include "menus/shops/ItemShop.h"

namespace drovana {

// The kit shop: the first step from the versus screen to a match, or a shop of its own off the main menu.
class KitSelectionListiner final : public ItemShop {
public:
    KitSelectionListiner();

    void back();
    void next();
    void SpawnIAPKitPopUp();

private:
    void apply(int item) override;
    void onBought() override;
};

} // namespace drovana
