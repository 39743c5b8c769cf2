/*
 * Adds the price assets, the spend button and the ad money button to the type registry in one
 * call.
 */
#include "framework/economy/prices/price_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/prices/button_get_ad_money.h"
#include "framework/economy/prices/spend_button.h"

namespace framework {

void RegisterPriceTypes(TypeRegistry& types) {
    types.Add<DefaultSpendMainValueSettings, IncreasedSpendMainValueSettings, SpendPremiumValueSettings,
              KeysCurrencySpendSettings, SpendForAdSettings, GroupSpendValueSettings, SpendButton, ButtonGetAdMoney>();
}

} // namespace framework
