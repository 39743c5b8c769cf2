#pragma once

#include "game/board/loot/loot_settings.h"
#include "game/characters/character_extention.h"

namespace game {

/// Gives a reward when its character is killed.
class RewardOnKilledCharacterExtention : public CharacterExtention {
public:
    Task Kill() override;
    Task KillAtFinish(DamageInfo info) override;
    Task SpawnReward() const;

private:
    /// Unless authored, the character's centre.
    Ref<SceneObject> _spawnPoint;
    Required<LootRewardSettings> _rewardSettings;
    bool _shouldCollectAtFinish = false;

    BOOST_DESCRIBE_CLASS(RewardOnKilledCharacterExtention, (CharacterExtention), (), (),
                         (_spawnPoint, _rewardSettings, _shouldCollectAtFinish))
};

} // namespace game
