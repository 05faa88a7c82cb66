/*
 * Keeps a bundle's count in BasketBallConstants under its ItemName. The record holds no count
 * itself, which is why even the setter is const.
 */
#include "services/rewards/InAppDataCollection.h"

#include "core/BasketBallConstants.h"
#include "platform/Log.h"

namespace drovana {

int InAppDataCollection::adCount() const {
    return BasketBallConstants::GetTotalWatchedAds(ItemName);
}

void InAppDataCollection::SetAdCount(int count) const {
    Log::info("ItemName: {} set ad count: {}", ItemName, count);
    BasketBallConstants::SetTotalWatchedAds(ItemName, count);
}

} // namespace drovana
