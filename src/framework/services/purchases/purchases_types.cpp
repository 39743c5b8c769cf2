/*
 * Adds the purchase classes to the type registry in one call. The list is written by hand and
 * leaves out InAppManager and its save data.
 */
#include "framework/services/purchases/purchases_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/purchases/in_app_button.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/services/purchases/purchase_rewards.h"

namespace framework {

void RegisterPurchasesTypes(TypeRegistry& types) {
    types.Add<InAppManagerConfig, InAppInfo, InAppExtBase, InAppButton, InAppPriceOffsetComponent, NoAdsReward,
              SubscriptionReward>();
}

} // namespace framework
