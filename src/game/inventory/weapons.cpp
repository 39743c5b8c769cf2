/*
 * Carries the aimed weapons from selection to the end of their action. Selecting one readies the
 * hero, sets the controller's status and shows the target, which ChangeSelectTile then moves.
 * Activate starts a chain of coroutines for launch, flight and damage. Each keeps its own Ref to
 * the level and asks IsStillIn before using the level after a wait, since Dispose empties _level.
 * The bomb starts its reload after the last blast and the sniper alongside the shot, and
 * FinishEvent then returns the status to None.
 */
#include "game/inventory/weapons.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/character_extention.h"
#include "game/inventory/inventory_controller.h"

#include <numbers>

namespace game {

namespace {

// Vertical only when the target is at most one column away and farther in y than in x: (1, -3)
// gives (0, -1). All else is horizontal, so (2, 5) gives (1, 0), as do the ties (1, 1) and (0, 0).
Vector2Int ShotDirection(Vector2Int offset) {
    if (std::abs(offset.x) < std::abs(offset.y) && std::abs(offset.x) <= 1)
        return {0, offset.y < 0 ? -1 : 1};
    return {offset.x < 0 ? -1 : 1, 0};
}

} // namespace

void WeaponImplementation::Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo) {
    InventoryItemImplementation::Initialize(level, itemInfo);
    _selectedTile = _lastTile = {};
}

GridController& WeaponImplementation::Grid() const {
    return *_level->GetGridController();
}

LevelPlayerController& WeaponImplementation::Hero() const {
    return *_level->PlayerController();
}

void WeaponImplementation::Activation() {
    // While this is false, a target change during the calls below gives no impact; later changes
    // do.
    _useSelectTileImpact = false;
    Grid().TrySelectPlayer();
    SetReady(true);
    _level->GetInventoryController()->SetStatus(_itemInfo->Type, this);
    ShowTarget();
    _useSelectTileImpact = true;
}

void WeaponImplementation::ChangeSelectTile(Ref<Tile> tile) {
    _selectedTile = tile;
    // Repeated reports of one cell stop here. Deactivation clears _lastTile, so the same cell
    // counts as new after reselecting.
    if (std::exchange(_lastTile, tile) == tile)
        return;
    ShowTarget();
    if (_useSelectTileImpact)
        _selectTileImpact.Impact();
    OnSelectedTileChanged.Raise(tile);
}

void WeaponImplementation::Deactivation() {
    _lastTile = {};
    _useSelectTileImpact = false;
    // A running action still needs the board and _selectedTile, so both are left alone. The action
    // resets the board itself, and FinishEvent resets the status.
    if (InProgress())
        return;
    ResetBoard();
    SetReady(false);
    _level->GetInventoryController()->SetStatus(InventoryType::None, this);
}

void WeaponImplementation::FinishEvent() {
    // Done before the base call, so listeners to OnFinished already find the status at None.
    _level->GetInventoryController()->SetStatus(InventoryType::None, this);
    InventoryItemImplementation::FinishEvent();
}

void WeaponImplementation::ResetBoard() const {
    Grid().ResetBlackout();
    Grid().ResetScales();
    Grid().ResetSelected();
}

Ref<Character> WeaponImplementation::SpawnProjectile(const Ref<Character>& prefab, const std::string& boneName) const {
    const Character& hero = *Hero().Player();
    // Takes x and y from the bone but depth from the hero: a bone at (2, 3, 0.4) and a hero at z =
    // -1 give (2, 3, -1).
    const Vector3 from{Vector2(hero.GetBone(boneName)->Position()), hero.WorldPosition().z};
    const Ref<Character> projectile = _level->GetSpawnerController()->SpawnCharacterAtTile(prefab, from);
    // The projectile gets the target's coordinates at once, while it still stands at the bone.
    // This needs a selected tile.
    projectile->SetCoords(_selectedTile->TileCoords());
    return projectile;
}

void BombImplementation::Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo) {
    WeaponImplementation::Initialize(level, itemInfo);
    _refreshGridInProcess = false;
    _selectedTiles.clear();
}

void BombImplementation::SetReady(bool isReady) const {
    Hero().SetBombReady(isReady);
}

Task BombImplementation::RefreshGrid() {
    // Calls made during the wait are dropped, yet the latest target wins, because _selectedTile is
    // read after the delay.
    if (_refreshGridInProcess || !_selectedTile)
        co_return;
    const Ref<Level> level = _level;
    _refreshGridInProcess = true;
    _selectedTiles.clear();
    ResetBoard();
    co_await Delay(_delayBetweenTileSelection);
    // Leaves the flag set on purpose of order: Initialize has its own reset, and a late clear here
    // could cut into a wait begun in the next level.
    if (!IsStillIn(level))
        co_return;
    _refreshGridInProcess = false;
    // A thrown bomb still needs its cells after the item is deselected, hence the InProgress test.
    if (!_selectedTile || !(_isSelected || InProgress()))
        co_return;

    const Vector2Int centre = _selectedTile->TileCoords();
    std::vector<Ref<Tile>> cross;
    for (const auto& [coords, tile] : Grid().Tiles()) {
        // With the centre at (3, 4), cells (3, 0) and (7, 4) stay and (5, 5) is skipped. The
        // centre itself is kept if it is neither empty nor final.
        if (tile->IsEmpty() || tile->IsFinalTile() || (coords.x != centre.x && coords.y != centre.y))
            continue;
        _selectedTiles.push_back(coords);
        cross.push_back(tile);
    }
    Grid().SetSelectTiles(cross);
}

Task BombImplementation::Activate() {
    const Ref<Level> level = _level;
    WeaponImplementation::Activate();
    Hero().ThrowBomb();
    _throwBombImpact.Impact();
    co_await Delay(_throwBombDelay);
    if (IsStillIn(level))
        co_await SpawnBomb();
}

Task BombImplementation::SpawnBomb() {
    const Ref<Level> level = _level;
    const Ref<Character> bomb = SpawnProjectile(_bombPrefab, _spawnGrenadeBoneName);
    co_await bomb->Movement().Implementation()->JumpToTarget(_selectedTile->Root()->Position());
    if (!IsStillIn(level))
        co_return;
    // Called here because Deactivation returns early while the action is in progress.
    SetReady(false);
    co_await UseBomb(bomb);
}

// Strikes the cells in rings by their distance from the target. The bomb is taken by value, so the
// coroutine holds its own Ref across the waits.
Task BombImplementation::UseBomb(Ref<Character> bomb) {
    const Ref<Level> level = _level;
    const auto blast = bomb->FindExtention<SpawnEffectCharacterExtention>();
    const DamageInfo damage = bomb->CharacterDamageInfo();
    const Vector2Int centre = _selectedTile->TileCoords();
    // A copy, because RefreshGrid may clear _selectedTiles during the blasts.
    std::vector<Vector2Int> remaining(_selectedTiles.rbegin(), _selectedTiles.rend());
    co_await bomb->Kill(DamageInfo::Default());

    for (int ring = 0; !remaining.empty(); ++ring) {
        const auto isInRing = [centre, ring](Vector2Int cell) {
            // On a cross this counts steps along an arm: from (3, 4), ring 0 is the centre, ring 1
            // includes (2, 4) and (3, 5), and (3, 7) waits for ring 3.
            return std::abs(cell.x - centre.x) + std::abs(cell.y - centre.y) == ring;
        };
        for (const Vector2Int& coords : remaining) {
            if (!IsStillIn(level))
                co_return;
            const Ref<Tile> tile = Grid().GetTileAtPosition(coords);
            // Looked up again for each ring, as a cell may have emptied since it was marked.
            if (!isInRing(coords) || !tile || tile->IsEmpty())
                continue;
            const Ref<Character> victim = tile->TileCharacter();
            blast->SpawnEffect(victim->WorldPosition());
            co_await victim->TakeDamage(damage, !tile->HoldsPlayer());
        }
        // Removes struck and skipped cells alike, so the loop ends once the farthest ring is done.
        // A ring without cells still costs one delay.
        std::erase_if(remaining, isInRing);
        _explosionCharacterImpact.Impact();
        co_await Delay(_delayBetweenExplosion);
    }
    if (!IsStillIn(level))
        co_return;
    // It was kept, unseen, as the source of the blasts.
    bomb->GetSceneObject().Destroy();
    _level->SetLastActionIsInventory(true);
    ResetBoard();
    // The only reload a bomb starts, reached even when no cells were marked. Until it ends, CanBuy
    // refuses.
    StartProgress(_delayAfterLastExplosion);
}

bool SniperImplementation::UseDefaultReloadTime() const {
    // Emptiness is tested first, because the second test reads the tile's character. A tile must
    // be selected.
    return _selectedTile->IsEmpty() ||
           !HasAnyFlag(_selectedTile->TileCharacter()->LevelTargetType(), _customReloadTargetTypes);
}

void SniperImplementation::SetReady(bool isReady) const {
    Hero().SetSniperReady(isReady);
}

void SniperImplementation::ShowTarget() {
    if (_selectedTile)
        Grid().SetSelectTiles({_selectedTile});
    else
        ResetBoard();
}

void SniperImplementation::Activation() {
    WeaponImplementation::Activation();
    UpdateSniperAngle({1, 0, 0});
}

void SniperImplementation::Deactivation() {
    // Comes before the base call, which returns early during an action and would leave the hero
    // ready.
    SetReady(false);
    WeaponImplementation::Deactivation();
}

void SniperImplementation::FinishEvent() {
    // The hit may still be waiting for loot to drop when the reload ends the move.
    _level->SetLastActionIsInventory(true);
    WeaponImplementation::FinishEvent();
}

void SniperImplementation::UpdateSniperAngle(Vector3 direction) const {
    // Converts to degrees from the x axis: (1, 0) gives 0, (1, 1) gives 45 and (-1, 0) gives 180.
    const float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    Hero().Player()->GetBone(_sniperRifleBoneName)->SetLocalEulerAngles({0, 0, degrees});
}

Task SniperImplementation::Activate() {
    WeaponImplementation::Activate();
    // The base call starts the default reload under the opposite condition, so just one of the two
    // runs.
    if (!UseDefaultReloadTime())
        StartProgress(_customReload);
    return SpawnSniperBullet();
}

Task SniperImplementation::SpawnSniperBullet() {
    const Ref<Level> level = _level;
    UpdateSniperAngle(_selectedTile->Root()->Position() - Hero().Player()->WorldPosition());
    Hero().SniperShot(ShotDirection(_selectedTile->TileCoords() - Hero().Player()->Coords()));
    co_await Delay(_shotDelay);
    if (IsStillIn(level))
        co_await SniperShot();
}

Task SniperImplementation::SniperShot() {
    const Ref<Level> level = _level;
    // Kept locally, since _selectedTile may follow a new touch while the bullet flies.
    const Ref<Tile> target = _selectedTile;
    const Ref<Character> hero = Hero().Player();
    _shotImpact.Impact();
    const Ref<Character> bullet = SpawnProjectile(_sniperPrefab, _spawnBulletBoneName);
    hero->FindExtention<SpawnEffectCharacterExtention>()->SpawnEffect(hero->GetBone(_spawnBulletBoneName),
                                                                      hero->GetBone(_rotationBulletBoneName),
                                                                      _updateEffectDuration, _effectRotationOffset);
    const DamageInfo damage = bullet->CharacterDamageInfo();
    // Fixed at firing: a character that moves during the flight does not redirect the bullet.
    const Vector3 goal = target->IsEmpty() ? target->Root()->Position() : target->TileCharacter()->WorldPosition();
    co_await bullet->Movement().Implementation()->MoveTo(goal);
    if (IsStillIn(level))
        co_await bullet->Kill(DamageInfo::Default());
    // The target may have emptied during the flight, so it is tested again. A shot at an empty
    // cell deals no damage.
    if (IsStillIn(level) && !target->IsEmpty())
        co_await target->TileCharacter()->TakeDamage(damage);
    if (!IsStillIn(level))
        co_return;
    _level->SetLastActionIsInventory(true);
    ResetBoard();
}

} // namespace game
