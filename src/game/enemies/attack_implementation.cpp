/*
 * Supplies the shared steps from which the kinds of attack are built: hitting a tile, leaving
 * something on a vacated one, framing an action with delays, and finding tiles. InitializeImpl
 * stores the current level and its grid, on which the tile searches and the spawning rely, so it
 * has to run before them.
 */
#include "game/enemies/attack_implementation.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/damage_addon.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

void AttackImplementation::InitializeImpl() {
    _level = Level::Current();
    _gridController = _level->GetGridController();
}

Task AttackImplementation::AttackTile(Ref<Tile> tile, bool isForce) {
    // A missing or empty tile is no error; the hit then does nothing.
    if (!tile || tile->IsEmpty())
        return {};
    return tile->TileCharacter()->TakeDamage(Main()->CharacterDamageInfo(), false, isForce);
}

void AttackImplementation::TrySpawnOnAttackCharacter(Ref<Tile> tile) {
    if (tile && tile->IsEmpty())
        SpawnOnAttack(std::move(tile));
}

Task AttackImplementation::SpawnOnAttack(Ref<Tile> tile) {
    // The character and the trap are independent, and either may be unset. When both are set, the
    // trap follows once SetCharacter has finished.
    if (_spawnOnAttackCharacter)
        co_await tile->SetCharacter(
            _level->GetSpawnerController()->SpawnCharacterAtTile(_spawnOnAttackCharacter, tile->Root()->Position()));
    if (_spawnOnAttackTileAddon) {
        std::shared_ptr<TileAddon> trap = _spawnOnAttackTileAddon->CreateAddon();
        trap->Initialize(tile);
        tile->SetAddon(std::move(trap), true);
    }
}

// `action` is taken by value so that it lives in the coroutine's frame; a reference to a caller's
// temporary would dangle after the first delay.
Task AttackImplementation::PerformAttack(std::function<Task()> action) {
    co_await PreAttackDelay();
    co_await action();
    co_await AfterAttackDelay();
    co_await FinishAttack();
}

// Drops coordinates without a tile, so the result may be shorter than `coords` and its places need
// not match.
std::vector<Ref<Tile>> AttackImplementation::GetTilesAtPosition(const std::vector<Vector2Int>& coords) const {
    std::vector<Ref<Tile>> tiles;
    for (const Vector2Int& position : coords)
        if (Ref<Tile> tile = _gridController->GetTileAtPosition(position); tile && !tile->IsFinalTile())
            tiles.push_back(std::move(tile));
    return tiles;
}

Ref<Tile> AttackImplementation::AdjacentPlayerTile() const {
    // FindPlayerAround takes no centre, so the surroundings must be set to this enemy's first.
    _gridController->UpdateTilesAround(Main()->Coords());
    const std::optional<Vector2Int> coords = _gridController->FindPlayerAround();
    return coords ? _gridController->GetTileAtPosition(*coords) : Ref<Tile>();
}

Ref<Tile> AttackImplementation::AnyFreeTile() const {
    // Takes the first match in the grid's order, not a random or a near one.
    for (const auto& [coords, tile] : _gridController->Tiles())
        if (tile->IsEmpty() && tile->CanBeSelected() && !tile->IsFinalTile())
            return tile;
    return {};
}

} // namespace game
