// What an enemy drops when it dies.
#pragma once

#include "framework/utils/controller_base.h"
#include "framework/utils/random_utils.h"
#include "game/characters/damage_info.h"

namespace game {

class Level;
class Tile;

struct LootRandomDataInfo : RandomDataInfo {
    /// The piece's template. Without one, the entry is the chance that nothing drops.
    Ref<game::Character> Character;

    BOOST_DESCRIBE_CLASS(LootRandomDataInfo, (RandomDataInfo), (Character), (), ())
};

class EnemyLootController : public ControllerBase<Character> {
public:
    /// The table that is drawn from, without the entries that the level has refused so far.
    const RandomData<LootRandomDataInfo>& LootData() const { return _lifeData ? *_lifeData : _levelData; }
    /// Replaces the table for this life, unless `data` is empty.
    void SetData(const RandomData<LootRandomDataInfo>& data);

    /// Drops one piece or none, and finishes when it has landed.
    Task TrySpawnLoot();
    /// A piece strikes an enemy that it lands on, and jumps on until it has a cell. One that finds none is removed.
    Task TryLandOnTile(Ref<Character> loot);
    static Task LandLoot(Ref<Tile> tile, Ref<Character> loot);

private:
    void InitializeImpl() override;
    Ref<Character> DrawLoot();

    RandomData<LootRandomDataInfo> _randomData;

    // Refusals prune these copies, never what was authored.
    RandomData<LootRandomDataInfo> _levelData;
    std::optional<RandomData<LootRandomDataInfo>> _lifeData;
    Ref<Level> _level;

    BOOST_DESCRIBE_CLASS(EnemyLootController, (ControllerBase<Character>), (), (), (_randomData))
};

} // namespace game
