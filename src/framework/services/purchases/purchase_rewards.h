// Rewards that only purchases give.
#pragma once

#include "framework/economy/rewards/reward_so.h"

namespace framework {

/// Switches interstitials and the banner off.
class NoAdsReward : public RewardSO {
public:
    // Stays true after a collect, so a repeat is not refused here; it merely sets the same state
    // again.
    bool CanCollect() override { return true; }
    float RewardWeight() override { return 1; }
    std::string RewardType() override { return "no_ads"; }
    std::string Text() override { return _text; }
    void Collect() override;
    void UnCollect() override;

private:
    std::string _text;

    BOOST_DESCRIBE_CLASS(NoAdsReward, (RewardSO), (), (), (_text))
};

/// Presents another reward as a subscription.
class SubscriptionReward : public RewardSO {
public:
    // Answers from its own field and does not ask `_reward`. The default is false, so a
    // subscription that leaves the field unset reports that it cannot be collected.
    bool CanCollect() override { return _canCollect; }
    float RewardWeight() override { return _rewardWeight; }
    std::string RewardType() override { return "subscription"; }
    std::string Text() override { return _text; }
    // The wrapped reward does all the work, and `_canCollect` is not consulted on the way.
    void Collect() override { _reward->Collect(); }
    void UnCollect() override { _reward->UnCollect(); }

private:
    bool _canCollect = false;
    float _rewardWeight = 0;
    std::string _text;
    Required<RewardSO> _reward;

    BOOST_DESCRIBE_CLASS(SubscriptionReward, (RewardSO), (), (), (_canCollect, _rewardWeight, _text, _reward))
};

} // namespace framework
