#pragma once

#include "game/board/level/level_editor_data.h"
#include "game/characters/enemy_loot_controller.h"

namespace game {

class CharacterColorSettings;

/// How a character that the layout places begins the level.
class CharacterLevelEditorData : public LevelEditorData {
public:
    Ref<CharacterColorSettings> ColorSettings;
    bool IsAngryEnemy = false;
    float AngryDelay = 0;
    float FallingDelay = 0;
    /// Its armour, which replaces the template's even when it is 0.
    int SelectCounter = 0;
    /// It stands there from the first frame instead of falling in.
    bool SkipStartFalling = false;
    bool ShouldAttackAtStart = false;
    /// When false, `LootData` replaces the template's table.
    bool ShouldSpawnDefaultLoot = true;
    RandomData<LootRandomDataInfo> LootData;

    void Apply(Ref<LevelEntity> created, bool isInitialize) const override;
    Task ApplyOnStartAttack(Ref<LevelEntity> created) const override;
    Task ApplyOnStartAngry(Ref<LevelEntity> created) const override;

    BOOST_DESCRIBE_CLASS(CharacterLevelEditorData, (LevelEditorData),
                         (ColorSettings, IsAngryEnemy, AngryDelay, FallingDelay, SelectCounter, SkipStartFalling,
                          ShouldAttackAtStart, ShouldSpawnDefaultLoot, LootData),
                         (), ())
};

} // namespace game
