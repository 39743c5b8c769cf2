/*
 * Draws a piece from a loot table, spawns it at the enemy's position and lets it jump from tile to
 * tile until one is empty. One table lasts as long as the level; another, given through SetData,
 * overrides it until the next initialization. TrySpawnLoot runs the whole path and finishes when
 * the piece is placed or destroyed.
 */
#include "game/characters/enemy_loot_controller.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

void EnemyLootController::InitializeImpl() {
    _lifeData.reset();
    const auto level = Level::Current();
    // A new life on the same level keeps the table as refusals have pruned it; only a change of
    // level copies the full one again. The comparison needs the old _level, so that is assigned
    // last.
    if (level != _level)
        _levelData = _randomData;
    _level = level;
}

void EnemyLootController::SetData(const RandomData<LootRandomDataInfo>& data) {
    if (!data.Infos().empty())
        _lifeData = data;
}

Ref<Character> EnemyLootController::DrawLoot() {
    auto& table = _lifeData ? *_lifeData : _levelData;
    auto& entries = table.Infos();
    // A refused entry leaves the table with the next attempt, so the last one to be refused stays.
    const LootRandomDataInfo* refused = nullptr;
    for (size_t attempt = 0; attempt < entries.size(); ++attempt) {
        if (refused)
            entries.erase(entries.begin() + (refused - entries.data()));
        const LootRandomDataInfo* drawn = table.RandomInfo();
        if (!drawn || !drawn->Character)
            break;
        if (_level->LootController()->CanSpawnLoot(drawn->Character))
            return drawn->Character;
        refused = drawn;
    }
    return {};
}

Task EnemyLootController::TrySpawnLoot() {
    if (const Ref<Character> source = DrawLoot())
        co_await TryLandOnTile(_level->GetSpawnerController()->SpawnCharacterAtTile(source, Main()->WorldPosition()));
}

Task EnemyLootController::TryLandOnTile(Ref<Character> loot) {
    // InitializeImpl can reassign _level while a jump or a hit is awaited, so the piece holds on
    // to the level it started on.
    const Ref<Level> level = _level;
    for (int jump = 0; jump < LevelLootController::MostJumps; ++jump) {
        const Ref<Tile> tile = level->GetGridController()->GetRandomTileForMidMovementLootDrop();
        if (!tile)
            break;
        co_await loot->Movement().Implementation()->JumpToTarget(tile->Root()->Position());
        if (!tile->IsEmpty() && tile->TileCharacter()->Implementation().Is<EnemyImplementation>())
            co_await tile->TileCharacter()->TakeDamage(loot->CharacterDamageInfo());
        // Asked again after the hit, which may have killed the occupant and freed the tile.
        if (tile->IsEmpty()) {
            co_await LandLoot(tile, loot);
            co_return;
        }
    }
    level->GetSpawnerController()->DestroyCharacter(loot);
}

Task EnemyLootController::LandLoot(Ref<Tile> tile, Ref<Character> loot) {
    return tile->SetCharacter(std::move(loot));
}

} // namespace game
