#pragma once

#include <functional>
#include <string>

namespace drovana {

// Earning and spending coins on a screen, with the header bar kept up to date.
class Purse {
public:
    static void earn(int coins);

    // Takes the price and calls `deliver`, whose preferences reach the disk together with the payment. With
    // too few coins it opens the coin alert for the item instead, and answers false.
    static bool buy(std::string itemName, int price, const std::function<void()>& deliver);
};

} // namespace drovana
