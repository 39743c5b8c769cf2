// How much loot a level allows, and how a piece lands.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/board/level/level_controller.h"
#include "game/board/loot/loot_settings.h"

namespace game {

class Tile;

/// Caps all the kinds in its mask together.
struct LootSpawnLimitInfo {
    LootTypes Types = LootTypes::None;
    int Limit = 0;

    BOOST_DESCRIBE_CLASS(LootSpawnLimitInfo, (), (Types, Limit), (), ())
};

class LevelLootController : public LevelController {
public:
    /// After this many jumps a piece gives up, so that a turn always ends.
    static constexpr int MostJumps = 20;

    const LootInfo* GetLoot(int pointsCount) const { return _settings->GetLootPrefab(pointsCount); }
    /// A yes counts the piece as spawned. Only the first cap that fits decides.
    bool CanSpawnLoot(const Ref<Character>& loot);
    /// Jumps to random cells, striking whoever is there, until one is free. A piece that finds none goes back to the
    /// cell that it left, if it left one, or is removed.
    Task TryLandOnTile(Ref<Character> character, bool isSpawn);
    static Task LandLoot(Ref<Tile> tile, Ref<Character> character);

private:
    TaskOf<bool> JumpOnto(Ref<Tile> tile, Ref<Character> loot);

    std::vector<LootSpawnLimitInfo> _lootSpawnLimitInfo;
    Required<LootSettings> _settings;
    GameImpactInfo _damageEnemyImpact, _damageSpecialEnemyImpact;

    std::vector<LootTypes> _spawnedLoots;

    BOOST_DESCRIBE_CLASS(LevelLootController, (LevelController), (), (),
                         (_lootSpawnLimitInfo, _settings, _damageEnemyImpact, _damageSpecialEnemyImpact))
};

} // namespace game
