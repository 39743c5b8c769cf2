#pragma once

#include "framework/economy/rewards/reward_so.h"
#include "game/game.h"

namespace game {

/// What decides the rewards of a finished level.
struct LevelOutcome {
    bool IsWin = false;
    bool IsBoss = false;
    /// The sum of the reward values of all that was killed.
    double KillsReward = 0;
    float BuildingCurrencyReward = 0;
};

/// The pauses and the pay at a level's end.
class LevelsManagerConfig : public Asset {
public:
    float ShowWinScreenDelay = 0, ShowLoseScreenDelay = 0;
    float TutorialLevelFinishDelay = 0, LastTutorialLevelFinishDelay = 0;
    /// Added to the pay for kills, if there is any.
    double WinRewardAmount = 0, BossWinRewardAmount = 0;
    /// Their multipliers carry the amounts, so nothing else may use these two.
    Required<RewardSO> CurrencyReward, BuildingReward;

    /// The rewards for the result screen to grant, each with its amount set.
    std::vector<Ref<RewardSO>> PrepareRewards(const LevelOutcome& outcome) const;

    BOOST_DESCRIBE_CLASS(LevelsManagerConfig, (Asset),
                         (ShowWinScreenDelay, ShowLoseScreenDelay, TutorialLevelFinishDelay,
                          LastTutorialLevelFinishDelay, WinRewardAmount, BossWinRewardAmount, CurrencyReward,
                          BuildingReward),
                         (), ())
};

} // namespace game
