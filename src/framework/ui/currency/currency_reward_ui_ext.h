#pragma once

#include "framework/economy/currencies/currency_rewards.h"

namespace framework {

/// Collects a currency reward as coins that fly from its view into the bar. The balance is credited at once, and the
/// counter starts counting when the first coin lands. Any other reward is left to the view.
class CurrencyRewardUiExt : public RewardUiExt {
    void InitializeImpl() override;
    Task CollectTask() override;

    std::string _currencyAnimationKey;

    Ref<ICurrencyReward> _currencyReward;
    std::optional<CommonRewardEntity> _rewardEntity;

    BOOST_DESCRIBE_CLASS(CurrencyRewardUiExt, (RewardUiExt), (), (), (_currencyAnimationKey))
};

} // namespace framework
