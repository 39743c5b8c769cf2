/*
 * Leaps onto a target cell, strikes, and lands if the strike left the cell empty; otherwise it
 * leaps on to another target. LeapingEnemyState runs this loop and leaves the choice of target,
 * the strike and the pose to its derived classes, which share _tileForAttack with it. JumperEnemy
 * adds a random pattern of cells around the target, and picks its next target as soon as it has
 * landed.
 */
#include "game/enemies/jumper_enemy.h"

#include "framework/runtime/delay_manager.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

void LeapingEnemyState::InitializeImpl() {
    AngryEnemyState::InitializeImpl();
    // Cleared because the delayed selection in InitFirstState fills only an empty target.
    _tileForAttack = {};
}

void LeapingEnemyState::InitFirstState() {
    AngryEnemyState::InitFirstState();
    auto select = [this, life = Main()->CurrentLife()] {
        // A target that was asked for meanwhile may be marked already.
        if (life && Main()->IsAlive() && !_tileForAttack)
            SelectTileForAttack();
    };
    DelayManager::Instance()->ExecuteInOneFrame({this, select});
}

Task LeapingEnemyState::Attack() {
    co_await AngryEnemyState::Attack();
    co_await PerformAttack([this] { return TryLandOnTile(); });
}

Ref<Tile> LeapingEnemyState::RandomOtherEnemyTile() const {
    std::vector<Ref<Tile>> candidates;
    // Goes over a copy, so the loop does not depend on the controller's own list staying
    // unchanged.
    for (const auto& enemy : std::vector(_level->EnemiesLevelController()->Enemies())) {
        const Vector2Int coords = enemy->GetCharacter()->Coords();
        if (enemy->IsLoot() || coords == Main()->Coords())
            continue;
        if (Ref<Tile> tile = _gridController->GetTileAtPosition(coords))
            candidates.push_back(std::move(tile));
    }
    return ListUtills::GetRandomElement(candidates);
}

Task LeapingEnemyState::TryLandOnTile() {
    if (!_tileForAttack)
        SelectTileForAttack();
    // With nowhere to go it stays where it is for this turn.
    if (!_tileForAttack)
        co_return;
    const Mortal self(Main());
    // The hits of the landings that it has gone on from; they run on beside the later leaps.
    std::vector<Task> earlierHits;
    // A trace: the first target survives, so its hits are set aside and a second is chosen; that
    // cell comes free, so the jumper lands there, waits for the hits set aside and is done. After
    // MostLeaps failures it falls through to LandAnywhere.
    for (int leap = 0; leap < MostLeaps && _tileForAttack; ++leap) {
        const Ref<Tile> target = _tileForAttack;
        TakeOff();
        co_await LeapTo(target);
        const Task hits = self.IsAlive() ? Strike(target) : Task();
        // Strikes in turn finish before the leaping pose ends. Others are awaited below, and only
        // if the cell is already empty, so a surviving target does not hold up the next leap.
        if (StrikesInTurn())
            co_await hits;
        SetLeaping(false);
        if (self.IsAlive() && target->IsEmpty())
            co_await hits;
        // Loot that the hits dropped may have landed there meanwhile.
        if (self.IsAlive() && target->IsEmpty()) {
            co_await LandOnTile(target);
            co_await WhenAll(std::move(earlierHits));
            co_return;
        }
        earlierHits.push_back(hits);
        if (!self.IsAlive())
            break;
        SelectTileForAttack();
    }
    co_await WhenAll(std::move(earlierHits));
    if (self.IsAlive())
        co_await LandAnywhere();
}

void LeapingEnemyState::TakeOff() {
    const Ref<Tile> tile = OwnTile();
    // From the second leap on, the jumper has already left its cell, so this does nothing.
    if (!tile || tile->TileCharacter() != Main())
        return;
    LeaveTile();
    TrySpawnOnAttackCharacter(tile);
}

Task LeapingEnemyState::LeapTo(Ref<Tile> tile) {
    TrySpawnEffect(_startJumpEffect);
    SetLeaping(true);
    _jumpImpact.Impact();
    co_await Main()->Movement().Implementation()->JumpToTarget(tile->Root()->Position());
    TrySpawnEffect(_endJumpEffect);
    _landingImpact.Impact();
}

Task LeapingEnemyState::LandAnywhere() {
    Ref<Tile> tile = OwnTile();
    if (!tile)
        co_return;
    // Another cell is used only if somebody has moved into its own meanwhile; with no free cell it
    // still returns to its own.
    if (const Ref<Tile> free = AnyFreeTile(); free && !tile->IsEmpty())
        tile = free;
    const Mortal self(Main());
    co_await LeapTo(tile);
    SetLeaping(false);
    if (!self.IsAlive())
        co_return;
    // The last resort: whoever still stands on the landing cell is killed to make room.
    if (!tile->IsEmpty())
        tile->TileCharacter()->GetHealthController().Kill(DamageInfo::Default());
    co_await LandOnTile(tile);
}

Task LeapingEnemyState::LandOnTile(Ref<Tile> tile) {
    return tile->SetCharacter(Main());
}

void JumperEnemy::InitializeImpl() {
    LeapingEnemyState::InitializeImpl();
    _damageTileIndex = 0;
}

bool JumperEnemy::IsBlockAttack(const Ref<Tile>& tile) const {
    return HoldsKeyOrColorChanger(tile);
}

void JumperEnemy::SelectTileForAttack() {
    // Drawn anew with each target. The 0 for an empty list is never used as an index, since
    // GetAttackTilesCoords returns before that.
    _damageTileIndex = _damageTilesInfos.empty() ? 0 : ListUtills::GetRandomIndex(_damageTilesInfos);
    _tileForAttack = RandomOtherEnemyTile();
    if (!_tileForAttack) {
        _tileForAttack = _gridController->GetRandomTileForLootDrop();
        return;
    }
    Main()->GetAnimatorController().SetLeftDirection(_tileForAttack->Root()->Position().x < Main()->WorldPosition().x);
}

std::vector<Vector2Int> JumperEnemy::GetAttackTilesCoords() {
    // Asking for the cells can itself choose a target, so a call before the delayed first
    // selection already has an answer.
    if (!_tileForAttack)
        SelectTileForAttack();
    if (!_tileForAttack)
        return {};
    const Vector2Int target = _tileForAttack->TileCoords();
    std::vector<Vector2Int> cells{target};
    if (_damageTilesInfos.empty())
        return cells;
    // Offsets count from the target: (1, 0) around (3, 2) gives (4, 2). Cells off the board and
    // final tiles are skipped, while the target itself is always listed first.
    for (const Vector2Int& offset : _damageTilesInfos[_damageTileIndex].Tiles)
        if (const Ref<Tile> tile = _gridController->GetTileAtPosition(target + offset); tile && !tile->IsFinalTile())
            cells.push_back(target + offset);
    return cells;
}

Task JumperEnemy::Strike(Ref<Tile> target) {
    std::vector<Task> hits;
    for (const Ref<Tile>& tile : GetTilesAtPosition(GetAttackTilesCoords())) {
        if (IsBlockAttack(tile))
            continue;
        if (tile == target)
            RemoveDeathDelayOn(tile);
        // Collected without waiting, so the hits run side by side and the returned task ends with
        // the last of them.
        hits.push_back(AttackTile(tile, false));
    }
    return WhenAll(std::move(hits));
}

void JumperEnemy::SetLeaping(bool isOn) {
    Main()->GetAnimatorController().SetIsAttacking(isOn);
}

Task JumperEnemy::LandOnTile(Ref<Tile> tile) {
    const Mortal self(Main());
    co_await LeapingEnemyState::LandOnTile(tile);
    if (self.IsAlive())
        SelectTileForAttack();
}

} // namespace game
