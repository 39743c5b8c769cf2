// Rewards that are made of other rewards.
#pragma once

#include "framework/economy/rewards/reward_so.h"
#include "framework/utils/safe_dictionary.h"

namespace framework {

/// Stands for one collectable member at a time, or else for the default. With neither, its texts are empty.
class ListRewardSO : public RewardSO {
public:
    /// The current pick, which stays until it is collected.
    Ref<RewardSO> Reward();
    void RefreshReward();
    Ref<RewardSO> GetRewardForId(const std::string& id) const;

    bool CanCollect() override { return Reward() && Reward()->CanCollect(); }
    std::string Id() override { return OfReward(&RewardSO::Id); }
    float RewardWeight() override { return OfReward(&RewardSO::RewardWeight); }
    std::string RewardType() override { return OfReward(&RewardSO::RewardType); }
    std::string Text() override { return OfReward(&RewardSO::Text); }
    Ref<RewardUIElementBase> UiElement() override { return OfReward(&RewardSO::UiElement); }
    Ref<Sprite> GetSprite() override { return OfReward(&RewardSO::GetSprite); }
    void Collect() override;
    void UnCollect() override;

private:
    template <class T>
    T OfReward(T (RewardSO::*member)()) {
        const Ref<RewardSO> reward = Reward();
        return reward ? std::invoke(member, *reward) : T();
    }

    std::vector<Required<RewardSO>> _rewards;
    Ref<RewardSO> _defaultReward;
    bool _isRandom = false;

    Ref<RewardSO> _currentReward;

    BOOST_DESCRIBE_CLASS(ListRewardSO, (RewardSO), (), (), (_rewards, _defaultReward, _isRandom))
};

/// Kept in memory only: every launch starts afresh.
struct GroupRewardSOSaveData {
    static inline AppStatic<SafeDictionary<std::string, std::string>> RememberedIds;
};

/// Collects all of its members, and serves a chest as a pool to draw one from.
class GroupRewardSO : public RewardSO {
public:
    const std::vector<Required<RewardSO>>& Rewards() const { return _rewards; }
    /// A new random member each time, or the remembered one for as long as that can be collected.
    Ref<RewardSO> Reward();
    Ref<RewardSO> RememberedReward() const;
    std::string RememberedId() const { return GroupRewardSOSaveData::RememberedIds->GetValueSave(_groupId); }
    void SetRememberedId(std::string id) { (*GroupRewardSOSaveData::RememberedIds)[_groupId] = std::move(id); }

    bool CanCollect() override { return false; }
    float RewardWeight() override { return 0; }
    std::string RewardType() override { return {}; }
    std::string Text() override { return {}; }
    void Collect() override;
    void UnCollect() override;

private:
    bool _shouldRememberReward = false;
    std::vector<Required<RewardSO>> _rewards;
    std::string _groupId;

    Ref<RewardSO> _rememberedReward;

    BOOST_DESCRIBE_CLASS(GroupRewardSO, (RewardSO), (), (), (_shouldRememberReward, _rewards, _groupId))
};

} // namespace framework
