/*
 * Fills a chest from weighted reward groups and keeps that filling until it is collected. Rewards
 * and BestReward fill on demand; Collect hands everything out and ends in Collected, which updates
 * the count of openings and clears the filling. That count feeds back into the chances of the next
 * draw.
 */
#include "framework/economy/rewards/chest_reward.h"

#include "engine/core/random.h"
#include "framework/state/game_container.h"

namespace framework {

std::string ChestReward::Text() {
    return GameContainer::Instance()->GetTextsSettings()->ChestText;
}

void ChestReward::Collect() {
    // Has to come before _bestReward is read, since it may be the call that fills both.
    const std::vector<Ref<RewardSO>> rewards = Rewards();
    const Ref<RewardSO> best = _bestReward.Reward;
    for (const Ref<RewardSO>& reward : rewards)
        if (reward)
            reward->Collect();
    Collected(best && std::ranges::count(rewards, best) > 0);
}

void ChestReward::UnCollect() {
    for (const Ref<RewardSO>& reward : Rewards())
        if (reward)
            reward->UnCollect();
}

std::vector<Ref<RewardSO>> ChestReward::Rewards() {
    if (_rewards.empty())
        FillRewards();
    return _rewards;
}

ChestBestReward ChestReward::BestReward() {
    if (!_bestReward.Reward)
        FillRewards();
    return _bestReward;
}

void ChestReward::Collected(bool isCollectBest) {
    SetOpenTriesCount(isCollectBest ? 0 : OpenTriesCount() + 1);
    _rewards.clear();
    _bestReward = {};
}

void ChestReward::IncreaseChance() {
    // The chance is tried with the raised count before anything is stored. With Chance 5 and
    // ChanceDelta 2, a count going from 2 to 3 gives 11.
    const int count = OpenTriesCount() + 1;
    const float chance = _rewardsChanceInfos.back().GetChance(count);
    if (chance > MaxChance)
        return;
    SetOpenTriesCount(count);
    _bestReward.Chance = chance;
}

void ChestReward::Validate() const {
    if (_rewardsChanceInfos.empty())
        throw ContentError("a chest needs at least one chance group");
}

// Needs at least one group, as Validate demands, because front and back are undefined on an empty
// vector.
void ChestReward::FillRewards() {
    const int count = _rewardsCount.RandomValue();
    const RewardsChanceInfo& drawn = DrawGroup();
    const RewardsChanceInfo& common = _rewardsChanceInfos.front();
    _rewards.clear();
    for (int slot = 0; slot < count; ++slot) {
        const Ref<RewardSO> reward = (slot == 0 && !_disableBestReward ? drawn : common).Rewards->Reward();
        _rewards.push_back(reward ? reward : common.Rewards->Reward());
    }
    const RewardsChanceInfo& best = _rewardsChanceInfos.back();
    _bestReward = {best.GetChance(OpenTriesCount()), best.Rewards->Reward(), best.Rewards};
}

const RewardsChanceInfo& ChestReward::DrawGroup() const {
    const int openCount = OpenTriesCount();
    float total = 0;
    for (const RewardsChanceInfo& info : _rewardsChanceInfos)
        total += info.GetChance(openCount);

    // Chances are weights against their own total and need not add up to 100. With 30 and 10, a
    // draw of 33 passes the first group and lands in the second.
    const float drawn = Random::Range(0.0f, total);
    float reached = 0;
    for (const RewardsChanceInfo& info : _rewardsChanceInfos) {
        reached += info.GetChance(openCount);
        if (reached > drawn)
            return info;
    }
    // Reached when every chance is zero, or when the draw equals the total.
    return _rewardsChanceInfos.front();
}

} // namespace framework
