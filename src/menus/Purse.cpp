/*
 * Changes the coin balance and then refreshes the header bar, so that the bar reads the new
 * amount.
 */
#include "menus/Purse.h"

#include <algorithm>
#include <limits>

#include "core/BasketBallConstants.h"
#include "menus/dialogs/CoinsAlertMenuListener.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "platform/Preferences.h"

namespace drovana {

void Purse::earn(int coins) {
    // Caps the balance so that the sum can't overflow: earning 100 at the largest int first lowers
    // the balance by 100. The inner max keeps a negative amount from overflowing this subtraction.
    const int mostThatFits = std::numeric_limits<int>::max() - std::max(coins, 0);
    BasketBallConstants::updateCoins(std::min(BasketBallConstants::getCoins(), mostThatFits) + coins);
    HeaderBarListener::refresh();
}

bool Purse::buy(std::string itemName, int price, const std::function<void()>& deliver) {
    const int coins = BasketBallConstants::getCoins();
    if (coins < price) {
        CoinsAlertMenuListener::open(std::move(itemName), price);
        return false;
    }
    // Lives until the function returns, so it spans both the payment and the delivery.
    const Preferences::Transaction transaction;
    BasketBallConstants::updateCoins(coins - price);
    deliver();
    HeaderBarListener::refresh();
    return true;
}

} // namespace drovana
