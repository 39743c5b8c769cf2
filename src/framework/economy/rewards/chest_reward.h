// A chest of random rewards, whose best one grows likelier with every opening that misses it.
#pragma once

#include "framework/economy/rewards/composite_rewards.h"
#include "framework/economy/rewards/reward_chest_model.h"
#include "framework/values/min_max.h"

namespace framework {

struct RewardsChanceInfo {
    float Chance = 0;
    float ChanceDelta = 0;
    Required<GroupRewardSO> Rewards;

    float GetChance(int openCount) const { return Chance + ChanceDelta * static_cast<float>(openCount); }

    BOOST_DESCRIBE_CLASS(RewardsChanceInfo, (), (Chance, ChanceDelta, Rewards), (), ())
};

struct ChestBestReward {
    float Chance = 0;
    Ref<RewardSO> Reward;
    Ref<GroupRewardSO> Group;
};

/// Kept in memory only: every launch starts afresh.
struct ChestRewardSaveData {
    static inline AppStatic<SafeDictionary<std::string, int>> OpenTriesCount;
};

/// Only the first slot is drawn by chance; the others come from the first group. The last group is the best.
class ChestReward : public RewardSO {
public:
    static constexpr float MaxChance = 100;

    bool CanCollect() override { return true; }
    float RewardWeight() override { return 0; }
    std::string RewardType() override { return RewardTypes::Chest; }
    Ref<Sprite> GetSprite() override { return _chestSprite; }
    std::string Text() override;
    std::string Id() override { return _chestId; }
    void Collect() override;
    void UnCollect() override;

    /// The filling, which stays until Collected. A slot for which no group had a reward is empty.
    std::vector<Ref<RewardSO>> Rewards();
    /// Fills the chest anew while there is no best reward.
    ChestBestReward BestReward();
    void Collected(bool isCollectBest);
    /// Counts a skipped chest as an opening, unless that takes the best chance past MaxChance.
    void IncreaseChance();

    /// The openings since the best reward was last won.
    int OpenTriesCount() const { return ChestRewardSaveData::OpenTriesCount->GetValueSave(_chestId); }
    void SetOpenTriesCount(int count) { (*ChestRewardSaveData::OpenTriesCount)[_chestId] = count; }
    const Ref<RewardUIElementBase>& BestUiElement() const { return _bestUiElement; }
    bool DisableBestReward() const { return _disableBestReward; }
    /// What the chest popup shows of it; a chest may have none.
    const Ref<RewardChestModel>& ChestModel() const { return _chestModel; }

    void Validate() const;

private:
    void FillRewards();
    const RewardsChanceInfo& DrawGroup() const;

    std::string _chestId;
    Ref<RewardUIElementBase> _bestUiElement;
    std::vector<RewardsChanceInfo> _rewardsChanceInfos;
    Ref<Sprite> _chestSprite;
    Ref<RewardChestModel> _chestModel;
    MinMaxInt _rewardsCount = MinMaxInt::One;
    bool _disableBestReward = false;

    std::vector<Ref<RewardSO>> _rewards;
    ChestBestReward _bestReward;

    BOOST_DESCRIBE_CLASS(ChestReward, (RewardSO), (), (),
                         (_chestId, _bestUiElement, _rewardsChanceInfos, _chestSprite, _chestModel, _rewardsCount,
                          _disableBestReward))
};

} // namespace framework
