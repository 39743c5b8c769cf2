/*
 * Turns a level's outcome into at most two rewards, writing each amount into a shared reward
 * asset.
 */
#include "game/flow/levels_manager_config.h"

#include "framework/utils/math_utils.h"

namespace game {

std::vector<Ref<RewardSO>> LevelsManagerConfig::PrepareRewards(const LevelOutcome& outcome) const {
    std::vector<Ref<RewardSO>> rewards;
    if (outcome.IsWin && !outcome.IsBoss && outcome.BuildingCurrencyReward > 0) {
        BuildingReward->SetRewardMultiplier(outcome.BuildingCurrencyReward);
        rewards.push_back(BuildingReward);
    }
    // Kills worth 12.3 round up to 13; with a win amount of 50 that pays 63. With no kills, even a
    // win pays no currency.
    if (const int forKills = MathUtils::RoundToInt(outcome.KillsReward, ValueRoundType::RoundUp); forKills > 0) {
        const double forWin = !outcome.IsWin ? 0 : outcome.IsBoss ? BossWinRewardAmount : WinRewardAmount;
        CurrencyReward->SetRewardMultiplier(forKills + forWin);
        rewards.push_back(CurrencyReward);
    }
    return rewards;
}

} // namespace game
