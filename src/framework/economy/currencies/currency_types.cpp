/*
 * Adds the currency config and the concrete currency rewards to the type registry, all in one
 * call.
 */
#include "framework/economy/currencies/currency_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/currencies/currency_rewards.h"

namespace framework {

void RegisterCurrencyTypes(TypeRegistry& types) {
    types.Add<CurrencyDataConfig, MainCurrencyRewardSO, PremiumCurrencyRewardSO, KeysCurrencyReward,
              BuildingCurrencyReward>();
}

} // namespace framework
