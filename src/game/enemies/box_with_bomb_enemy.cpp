/*
 * Answers the death of the box by choosing target tiles, spawning one bomb for each at the box's
 * own position, and waiting until all the throws and their attacks have finished.
 */
#include "game/enemies/box_with_bomb_enemy.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/enemies/attack_helpers.h"

namespace game {

Task BoxWithBombEnemy::AttackAfterDeath(Ref<Character> /*attacker*/) {
    // Tested and set in one step, so a second call during the throws returns at once. The flag is
    // cleared only after the last delay.
    if (std::exchange(_isAttacked, true))
        co_return;
    co_await PreAttackDelay();
    const std::vector<Ref<Tile>> targets = GetRandomTiles();
    _throwBombImpact.Impact();
    std::vector<Task> throws;
    throws.reserve(targets.size());
    for (const Ref<Tile>& tile : targets)
        throws.push_back(ThrowBomb(SpawnBomb(), tile));
    co_await WhenAll(throws);
    _explosionBombImpact.Impact();
    co_await AfterAttackDelay();
    _isAttacked = false;
}

std::vector<Ref<Tile>> BoxWithBombEnemy::GetRandomTiles() const {
    const CalmBasics chosen = RandomCalmBasics(*_level, _bombsCountMin, _bombsCountMax);
    std::vector<Ref<Tile>> tiles;
    tiles.reserve(chosen.Enemies.size());
    for (const auto& enemy : chosen.Enemies)
        tiles.push_back(_gridController->GetTileAtPosition(enemy->GetCharacter()->Coords()));
    // Tops the list up to the drawn number: with 4 drawn and 1 enemy chosen, three loot tiles are
    // asked for. Null tiles are removed afterwards, so fewer bombs than drawn may fly.
    while (std::ssize(tiles) < chosen.DrawnCount)
        tiles.push_back(_gridController->GetRandomTileForLootDrop());
    std::erase_if(tiles, [](const Ref<Tile>& tile) { return !tile; });
    return tiles;
}

Ref<Character> BoxWithBombEnemy::SpawnBomb() const {
    return _level->GetSpawnerController()->SpawnCharacterAtTile(_bombsPrefab, Main()->WorldPosition());
}

Task BoxWithBombEnemy::ThrowBomb(Ref<Character> bomb, Ref<Tile> tile) {
    co_await bomb->Movement().Implementation()->JumpToTarget(tile->Root()->Position());
    co_await bomb->AttackTarget(tile);
}

} // namespace game
