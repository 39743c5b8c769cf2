#include "game/board/loot/level_loot_controller.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/special_implementations.h"

namespace game {

bool LevelLootController::CanSpawnLoot(const Ref<Character>& loot) {
    const auto piece = loot->Implementation().As<LootImplementation>();
    if (!piece)
        return false;
    auto cap = std::ranges::find_if(_lootSpawnLimitInfo,
                                    [&](const auto& info) { return HasAnyFlag(info.Types, piece->LootType()); });
    if (cap != _lootSpawnLimitInfo.end() && std::ranges::count_if(_spawnedLoots, [&](LootTypes type) {
                                                return HasAnyFlag(cap->Types, type);
                                            }) >= cap->Limit)
        return false;
    _spawnedLoots.push_back(piece->LootType());
    return true;
}

Task LevelLootController::TryLandOnTile(Ref<Character> character, bool isSpawn) {
    if (!character)
        co_return;
    const Ref<GridController> grid = Main()->GetGridController();
    const Ref<Tile> left = isSpawn ? Ref<Tile>() : grid->GetTileAtPosition(character->Coords());
    // A piece that no cell holds is still in the air on an earlier landing (a fire it came down on hits back, say),
    // and its coordinates may be those of an earlier life: that landing brings it down, and another jump here would
    // put it on a second cell or clear the cell of whoever stands at those coordinates.
    if (!isSpawn && (!left || left->TileCharacter() != character))
        co_return;
    if (left)
        co_await left->SetCharacter({});

    for (int jump = 0; jump < MostJumps; ++jump) {
        const Ref<Tile> tile = grid->GetRandomTileForLootDrop();
        if (!tile)
            break;
        const bool hasLanded = co_await JumpOnto(tile, character);
        if (hasLanded)
            co_return;
    }

    if (left && left->IsEmpty()) {
        character->CenterPoint()->SetPosition(left->Root()->Position());
        co_await LandLoot(left, character);
    } else {
        Main()->GetSpawnerController()->DestroyCharacter(character);
    }
}

TaskOf<bool> LevelLootController::JumpOnto(Ref<Tile> tile, Ref<Character> loot) {
    const Ref<MovementImplementation> movement = loot->Movement().Implementation();
    co_await movement->JumpToTarget(tile->Root()->Position());

    const Ref<Character> occupant = tile->IsEmpty() ? Ref<Character>() : tile->TileCharacter();
    if (occupant && !occupant->Implementation()->IsLoot()) {
        if (occupant->MinimalSize() == 0)
            occupant->RemoveDeathDelay();
        co_await occupant->TakeDamage(loot->CharacterDamageInfo());
    }
    co_await movement->DoScale();

    // Another piece may have taken the cell meanwhile.
    if (tile->IsEmpty()) {
        co_await LandLoot(tile, loot);
        co_return true;
    }
    (occupant && occupant->GetCharacterType() == CharacterType::Special ? _damageSpecialEnemyImpact
                                                                        : _damageEnemyImpact)
        .Impact();
    co_return false;
}

Task LevelLootController::LandLoot(Ref<Tile> tile, Ref<Character> character) {
    return tile->SetCharacter(std::move(character));
}

} // namespace game
