/*
 * Creates characters, refills empty cells, drops chests and removes the dead. A character passes
 * through Spawn and then InitCharacters, which subscribes to its death; the death handler later
 * disposes of the body or returns it to the pool. UpdateGrid and SpawnChest take due entries out
 * of the schedules, which are measured in level progress or, once ReadyFinish has been called, in
 * moves since then. Both are coroutines that wait for falls, so the board changes while they run.
 */
#include "game/board/grid/spawner_controller.h"

#include <map>
#include <set>

#include "framework/pool/default_pool.h"
#include "framework/runtime/delay_manager.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

namespace {

/// How far through its fall a chest strikes the enemy below it.
constexpr float ChestImpactShareOfFall = 0.3f;

/// Moves the entries that are due from a schedule to `taken`, until that holds `most`.
void TakeDue(std::vector<SpawnEntity>& schedule, float now, size_t most, std::vector<SpawnEntity>& taken) {
    // The limit counts what `taken` already holds, so two calls that share it share the limit:
    // with `most` at 3 and two entries taken from the first schedule, the second can give only
    // one. Entries that are not due, or do not fit, stay in their order for a later call.
    for (auto entry = schedule.begin(); entry != schedule.end() && taken.size() < most;) {
        if (entry->SpawnTime <= now) {
            taken.push_back(std::move(*entry));
            entry = schedule.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace

void SpawnerController::WhenLoaded() {
    // The refill and the basic colours draw at random from these lists, so an empty one stops the
    // level at loading and not in the middle of a turn.
    if (_randomCharactersConfigConfig->Characters.empty() || _basicColorRandomInfos.Infos().empty())
        throw ContentError("a spawner needs characters to refill with, and colours for the basic ones");
}

Ref<Character> SpawnerController::SpawnCharacterAtTile(const Ref<Character>& prefab, Vector3 position) {
    ColorTypes color = prefab->GetCharacterType() == CharacterType::Basic
                           ? _basicColorRandomInfos.RandomInfo()->Color
                           : ListUtills::GetRandomElement(_specialColors);
    return SpawnEnemy({.Prefab = prefab, .Position = position, .Color = color});
}

// Spawn alone leaves a character without the death handler, so whatever this controller must
// remove after a kill has to come through here or call InitCharacters itself.
Ref<Character> SpawnerController::SpawnEnemy(const SpawnInfo& info) {
    Ref<Character> character = Spawn(info);
    InitCharacters(character, info);
    return character;
}

Ref<Character> SpawnerController::Spawn(const SpawnInfo& info) {
    Ref<Character> character = info.Prefab->IsPoolable()
                                   ? PoolUtils::GetFromPool(info.Prefab, info.Position, info.Rotation, _spawnRoot)
                                   : Instantiate(info.Prefab, info.Position, info.Rotation, _spawnRoot);
    // A pooled character still carries the layout's record of its earlier life.
    character->SpawnInfo = nullptr;
    return character;
}

// The event comes last, so that its listeners get a character that is already placed, initialized
// and coloured. The handler added here is the one that DisposeCharacter removes; without that
// pairing a character reused from the pool would report its death twice.
void SpawnerController::InitCharacters(const Ref<Character>& character, const SpawnInfo& info) {
    character->OnKilled.Add(this, &SpawnerController::EnemyOnOnKilled);
    character->CenterPoint()->SetPosition(info.Position);
    character->Initialize();
    character->SetColor(info.Color);
    OnCharacterSpawned.Raise(character);
}

void SpawnerController::DisposeCharacter(Ref<Character> character) {
    Ref<Tile> tile = Main()->GetGridController()->GetTileAtPosition(character->Coords());
    // Removal may run some time after the death, when a chest or another character already stands
    // on the cell. Only a cell that still holds this very character is cleared.
    if (tile && tile->TileCharacter() == character)
        tile->SetCharacter(nullptr);
    character->OnKilled.Remove(this, &SpawnerController::EnemyOnOnKilled);
    character->Dispose();
}

void SpawnerController::DestroyCharacter(Ref<Character> character) {
    if (!character)
        return;
    // Disposal comes before the pool gets the object back, so that it goes in with no cell and no
    // death handler from this life.
    DisposeCharacter(character);
    if (character->IsPoolable())
        PoolUtils::ReturnObject(character);
    else
        character->GetSceneObject().Destroy();
}

// A body that is not to be destroyed is only taken out of play, one with a death animation goes
// after its delay, and the others go at once. OnCharacterKilled is raised in each case without
// waiting for the delayed removal.
void SpawnerController::EnemyOnOnKilled(Ref<IDamageable> killed) {
    Ref<Character> character = killed->OwnerCharacter();
    if (!character->IsDestroy()) {
        DisposeCharacter(character);
    } else if (character->HasDeathAnimation()) {
        // The life is captured at the kill and tested when the delay is over. A pooled object may
        // have been removed and spawned again by then, and the old timer must not take away its
        // new life.
        auto destroy = [this, character, life = character->CurrentLife()] {
            if (life)
                DestroyCharacter(character);
        };
        DelayManager::Instance()->ExecuteInTime(character->DeathDelayTime(), {this, destroy});
    } else {
        DestroyCharacter(character);
    }
    OnCharacterKilled.Raise(character);
}

void SpawnerController::ReadyFinish() {
    // Until this is set the after-exit schedules are not looked at. If the exit opens at move 12,
    // then at move 15 three moves have passed, and entries with a SpawnTime of 3 or less are due.
    _readyFinishMovesCounter = Main()->Moves();
}

float SpawnerController::MovesSinceExitOpened() const {
    if (!_readyFinishMovesCounter)
        throw std::logic_error("the exit has not opened");
    return static_cast<float>(Main()->Moves() - *_readyFinishMovesCounter);
}

// Entries leave their schedules here, so the caller has to spawn all that it gets. The progress
// schedule is served first, and the after-exit one gets the room that is left.
std::vector<SpawnEntity> SpawnerController::TakeDueSpecials(size_t most) {
    std::vector<SpawnEntity> due;
    TakeDue(_specialSpawns, _progress, most, due);
    if (_readyFinishMovesCounter)
        TakeDue(_postReadyFinishSpecialSpawns, MovesSinceExitOpened(), most, due);
    return due;
}

// Limits the rise above the landing point by the column's edge. With rows 1 apart, a top cell at
// height 6, `highest` at 4 and a spawn offset of 5, the edge is 6.6 and the rise is 2.6: the
// character for height 4 enters at 6.6 and the one for height 2 at 4.6. Sharing one rise keeps
// them two rows apart.
Vector3 SpawnerController::EntryPoint(const Ref<Character>& prefab, Vector3 landing, const Ref<Tile>& tile,
                                      const Ref<Tile>& highest) const {
    const Ref<GridController> grid = Main()->GetGridController();
    const Vector2Int coords = tile->TileCoords();
    const Vector3 position = tile->Root()->Position();
    Ref<Tile> top = highest;
    float rowHeight = 0;
    for (const auto& [at, cell] : grid->Tiles()) {
        // The finish cell is left out, so it neither lifts the edge nor affects the row height.
        if (at.x != coords.x || cell == grid->FinishTile())
            continue;
        if (at.y > top->TileCoords().y)
            top = cell;
        // Any other row of the column gives the height of one row: cells 2.4 apart over two rows
        // give 1.2. The cell's own row is skipped, as it would divide by zero.
        if (at.y != coords.y)
            rowHeight =
                std::abs(cell->Root()->Position().y - position.y) / static_cast<float>(std::abs(at.y - coords.y));
    }
    // Half a cell above the column's top cell the character is just out of the board, under its frame.
    constexpr float EntryRows = 0.6f;
    const Vector3 offset = prefab->SpawnOffset();
    // A column with no other cell to measure by counts its rows as 1 high.
    const float edge = top->Root()->Position().y + EntryRows * (rowHeight > 0 ? rowHeight : 1.f);
    const float rise = std::min(offset.y, edge - highest->Root()->Position().y);
    return landing + Vector3(offset.x, std::max(rise, 0.f), offset.z);
}

Ref<Character> SpawnerController::SpawnAbove(const Ref<Character>& prefab, const Ref<Tile>& tile,
                                             const Ref<Tile>& highest) {
    return SpawnCharacterAtTile(prefab, EntryPoint(prefab, tile->Root()->Position(), tile, highest));
}

Ref<Character> SpawnerController::SpawnScheduled(const SpawnEntity& entry, const Ref<Tile>& tile,
                                                 const Ref<Tile>& highest) {
    // Armour and loot are set after the spawn, so listeners of OnCharacterSpawned run before
    // either is in place.
    Ref<Character> character = SpawnAbove(entry.Prefab, tile, highest);
    character->SetMinimalSize(entry.SelectCounter);
    if (!entry.LootData.Infos().empty())
        character->Implementation()->SetLoot(entry.LootData);
    return character;
}

Task SpawnerController::UpdateGrid() {
    if (!Main()->PlayerController()->IsAlive())
        co_return;
    Ref<GridController> grid = Main()->GetGridController();
    std::vector<Ref<Tile>> free;
    for (const auto& [coords, tile] : grid->Tiles())
        if (tile->IsEmpty() && tile->CanSpawnEnemy())
            free.push_back(tile);
    if (free.empty()) {
        grid->SetHierarchyLayers(true);
        co_return;
    }

    // Indexing the map creates an empty entry for a new column, which the `!top` test fills with
    // the first cell found.
    std::map<int, Ref<Tile>> highest;
    for (const auto& tile : free)
        if (Ref<Tile>& top = highest[tile->TileCoords().x]; !top || tile->TileCoords().y > top->TileCoords().y)
            top = tile;

    float delay = 0, fallingTime = 0;
    // The first free cell's column counts as sounded because its impact plays right away. Every
    // other column sounds once, at the delay reached when its first character is handled.
    std::set<int> soundedColumns{free.front()->TileCoords().x};
    _respawnImpactInfo.Impact();
    auto soundColumn = [&](const Ref<Tile>& tile) {
        if (soundedColumns.insert(tile->TileCoords().x).second)
            DelayManager::Instance()->ExecuteInTime(delay, {this, [this] { _respawnImpactInfo.Impact(); }});
    };
    auto dropOnto = [&](const Ref<Tile>& tile, const Ref<Character>& character) {
        Ref movement = character->Movement().Implementation();
        movement->SetTargetPosition(tile->Root()->Position(), delay, false, false);
        // Each drop overwrites this, so the wait at the end uses the fall of the character dropped
        // last.
        fallingTime = movement->FallingTime();
        return tile->SetCharacter(character);
    };

    // The specials take the first free cells, but fall last.
    std::vector<SpawnEntity> specials = TakeDueSpecials(free.size());
    // TakeDueSpecials was limited to the number of free cells, so this index stays in range. With
    // five free cells and two specials, the random characters take cells 2 to 4 and, at a spacing
    // of 0.15, start at 0, 0.15 and 0.3. No gap follows the last one.
    for (size_t i = specials.size(); i < free.size(); ++i) {
        soundColumn(free[i]);
        Ref<Character> prefab = ListUtills::GetRandomElement(_randomCharactersConfigConfig->Characters);
        co_await dropOnto(free[i], SpawnAbove(prefab, free[i], highest[free[i]->TileCoords().x]));
        if (i + 1 < free.size())
            delay += _enemySpawnDelay;
    }
    for (size_t i = 0; i < specials.size(); ++i) {
        soundColumn(free[i]);
        // The delays add up: after 0.3 from the refill, specials with 0.5 and 0.2 start at 0.8 and
        // 1.0.
        delay += specials[i].FallingDelay;
        co_await dropOnto(free[i], SpawnScheduled(specials[i], free[i], highest[free[i]->TileCoords().x]));
    }

    grid->SetHierarchyLayers(false);
    co_await Delay(fallingTime + delay);
    grid->SetHierarchyLayers(true);
}

Task SpawnerController::SpawnChest() {
    co_await DropDueChests(&_chestSpawns, _progress);
    if (_readyFinishMovesCounter)
        co_await DropDueChests(&_postReadyFinishChestSpawns, MovesSinceExitOpened());
}

Task SpawnerController::DropDueChests(std::vector<SpawnEntity>* schedule, float now) {
    // The iterator is held while a chest falls, so nothing else may add to or erase from this
    // schedule until the task ends. Chests drop one after another, and each entry is erased only
    // after its drop is complete.
    for (auto entry = schedule->begin(); entry != schedule->end();) {
        // A chest that finds nobody to land on waits for a later turn.
        Ref<Tile> target = entry->SpawnTime <= now ? Main()->EnemiesLevelController()->GetRandomBasicEnemy() : nullptr;
        if (target) {
            co_await DropChest(*entry, target);
            entry = schedule->erase(entry);
        } else {
            ++entry;
        }
    }
}

Task SpawnerController::DropChest(SpawnEntity entry, Ref<Tile> target) {
    Ref<GridController> grid = Main()->GetGridController();
    // The target stands in for the highest cell too, since a chest falls alone and has no others
    // in its column to keep its distance from.
    Ref<Character> chest = SpawnScheduled(entry, target, target);
    Ref movement = chest->Movement().Implementation();
    movement->SetTargetPosition(target->Root()->Position(), entry.FallingDelay,
                                grid->FallsPastPlayer(target->TileCoords()), true);
    chest->StartFallingImpact().Impact();
    grid->ReserveTile(target);
    // With a falling delay of 0.2 and a fall of 1 second, the strike comes after 0.5 seconds,
    // while the chest is still in the air.
    co_await Delay(entry.FallingDelay + ChestImpactShareOfFall * movement->FallingTime());

    // The cell is read again after the wait, because its enemy may have gone in the meantime; the
    // chest then lands without striking.
    if (Ref<Character> victim = target->TileCharacter()) {
        victim->RemoveDeathDelay();
        co_await victim->TakeDamage(chest->CharacterDamageInfo(), false, false);
    }
    grid->ReserveTile(nullptr);
    // The chest takes the cell only after the blow has been dealt and the reservation lifted, and
    // attacks once it is seated.
    co_await target->SetCharacter(chest);
    co_await chest->ForceAttack();
}

} // namespace game
