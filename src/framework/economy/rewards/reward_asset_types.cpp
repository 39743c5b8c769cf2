/*
 * Adds the composite rewards, the chest and its model to the type registry in one call.
 */
#include "framework/economy/rewards/reward_asset_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/rewards/chest_reward.h"

namespace framework {

void RegisterRewardTypes(TypeRegistry& types) {
    types.Add<ListRewardSO, GroupRewardSO, ChestReward, RewardUIElementBase, RewardChestModel>();
}

} // namespace framework
