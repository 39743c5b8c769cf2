/*
 * Collecting sets the ads-disabled state on AdvertisementManager and uncollecting clears it; the
 * reward itself remembers nothing.
 */
#include "framework/services/purchases/purchase_rewards.h"

#include "framework/services/ads/advertisement_manager.h"

namespace framework {

void NoAdsReward::Collect() {
    AdvertisementManager::Instance()->SetIsAdsDisabled(true);
}

void NoAdsReward::UnCollect() {
    AdvertisementManager::Instance()->SetIsAdsDisabled(false);
}

} // namespace framework
