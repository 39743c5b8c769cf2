// What the result screens are told about the level that has ended.
#pragma once

#include "framework/economy/rewards/reward_so.h"
#include "framework/ui/screens/screen_infos.h"
#include "game/game.h"

namespace game {

class Level;

struct ResultScreenShowInfo : ScreenBaseShowInfo {
    Ref<game::Level> Level;
    int KillsCount = 0;
    bool IsWin = false;
    /// Not granted yet: the screen does that.
    std::vector<Ref<RewardSO>> Rewards;
};

struct WinScreenShowInfo : ResultScreenShowInfo {
    int StarsCount = 0;
};

} // namespace game
