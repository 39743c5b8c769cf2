/*
 * Finds a reward's view by tag, and grants it with an entity's own value.
 */
#include "framework/economy/rewards/reward_so.h"

namespace framework {

Ref<RewardUIElementBase> RewardSO::GetUiElement(std::string_view tag) {
    const auto info = std::ranges::find(_additionalUiInfos, tag, &RewardUiInfo::Tag);
    return tag.empty() || info == _additionalUiInfos.end() ? _uiElement : info->UIElement;
}

void RewardSO::CollectValue(double value) {
    // Swapped in only while Collect runs, then put back, because other holders read the same
    // multiplier.
    const double multiplier = std::exchange(_rewardMultiplier, value);
    Collect();
    _rewardMultiplier = multiplier;
}

void CommonRewardEntity::Collect() const {
    Reward->CollectValue(Value);
}

} // namespace framework
