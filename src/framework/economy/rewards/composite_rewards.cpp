/*
 * Implements rewards that pass their work on to other rewards. The list settles on one member,
 * forwards calls to it and drops the pick after collecting, while the group hands its calls to all
 * members and can also supply one of them. Both look for candidates through the same helpers,
 * which treat a null reward as not collectable.
 */
#include "framework/economy/rewards/composite_rewards.h"

#include "framework/utils/list_utills.h"

namespace framework {

namespace {

using Members = std::vector<Required<RewardSO>>;

Ref<RewardSO> FirstWhere(const Members& rewards, auto condition) {
    const auto found = std::ranges::find_if(rewards, condition);
    return found == rewards.end() ? Ref<RewardSO>() : Ref<RewardSO>(*found);
}

Ref<RewardSO> FindById(const Members& rewards, const std::string& id) {
    return FirstWhere(rewards, [&](const Ref<RewardSO>& reward) { return reward->Id() == id; });
}

bool IsCollectable(const Ref<RewardSO>& reward) {
    return reward && reward->CanCollect();
}

} // namespace

Ref<RewardSO> ListRewardSO::Reward() {
    if (!_currentReward)
        RefreshReward();
    return _currentReward;
}

void ListRewardSO::RefreshReward() {
    if (_isRandom) {
        Members collectable;
        std::ranges::copy_if(_rewards, std::back_inserter(collectable), IsCollectable);
        _currentReward = ListUtills::GetRandomElement(collectable);
    } else {
        _currentReward = FirstWhere(_rewards, IsCollectable);
    }
    // The default is taken without asking whether it can be collected; CanCollect asks that later.
    if (!_currentReward)
        _currentReward = _defaultReward;
}

Ref<RewardSO> ListRewardSO::GetRewardForId(const std::string& id) const {
    // A member wins over a default that has the same id.
    if (Ref<RewardSO> member = FindById(_rewards, id))
        return member;
    return _defaultReward && _defaultReward->Id() == id ? _defaultReward : nullptr;
}

void ListRewardSO::Collect() {
    OfReward(&RewardSO::Collect);
    // Cleared only after the call, which still needs the pick; the next Reward chooses afresh.
    _currentReward = nullptr;
}

void ListRewardSO::UnCollect() {
    OfReward(&RewardSO::UnCollect);
    _currentReward = nullptr;
}

Ref<RewardSO> GroupRewardSO::Reward() {
    if (!_shouldRememberReward)
        return ListUtills::GetRandomElement(_rewards);

    // Three steps: the cached pick, then the one saved under the group's id, then the first
    // collectable member in list order, whose id is saved in turn. The check is repeated because
    // the saved member may be missing or no longer collectable.
    if (!IsCollectable(_rememberedReward))
        _rememberedReward = RememberedReward();
    if (!IsCollectable(_rememberedReward)) {
        _rememberedReward = FirstWhere(_rewards, IsCollectable);
        SetRememberedId(_rememberedReward ? _rememberedReward->Id() : "");
    }
    return _rememberedReward;
}

Ref<RewardSO> GroupRewardSO::RememberedReward() const {
    const std::string id = RememberedId();
    return id.empty() ? nullptr : FindById(_rewards, id);
}

void GroupRewardSO::Collect() {
    // Members are collected without asking CanCollect.
    for (const Ref<RewardSO>& reward : _rewards)
        reward->Collect();
}

void GroupRewardSO::UnCollect() {
    for (const Ref<RewardSO>& reward : _rewards)
        reward->UnCollect();
}

} // namespace framework
