/*
 * Shows which cells an enemy threatens, and gives attacks that move the body their shared timing.
 * Marks go up in PreAttack and come down when the attack starts or finishes, or when the enemy
 * dies or is disposed of. Marks shown on selection are kept in a list of their own. The angry
 * variant ties the enemy's anger to the same phases and then calls the base, so overrides have to
 * pass each phase on.
 */
#include "game/enemies/threat_states.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/enemies/attack_helpers.h"

namespace game {

std::shared_ptr<TileHighlight> HighlightAttackTilesEnemy::GetCurrentHighlight() {
    std::shared_ptr<TileHighlight> highlight;
    // There is no early exit, so the last entry for the current time wins, and with no match the
    // result is null. Each call makes a new mark, because a mark belongs to one tile.
    for (const TileHighlightEntity& entry : _tileHighlights)
        if (entry.TimeToAttack == GetTimeToAttack())
            highlight = std::make_shared<TileHighlight>(entry.HighlightPrefab);
    return highlight;
}

void HighlightAttackTilesEnemy::SetActiveAttackHighlightTiles(bool isActive) {
    if (isActive && !_useHighlightTile && _selectTilesHighlight.empty())
        MarkThreatenedCells(_selectTilesHighlight);
    else
        Unmark(_selectTilesHighlight);
}

Task HighlightAttackTilesEnemy::PreAttack() {
    if (_useHighlightTile && !_level->LastActionIsInventory())
        MarkThreatenedCells(_tilesHighlight);
    return {};
}

Task HighlightAttackTilesEnemy::Attack() {
    if (_useHighlightTile && _disableHighlightAfterAttackStarts)
        RemoveAttackHighlightTiles();
    return {};
}

Task HighlightAttackTilesEnemy::FinishAttack() {
    RemoveAttackHighlightTiles();
    return {};
}

Task HighlightAttackTilesEnemy::AttackOnDeath(Ref<Character> /*attackerCharacter*/) {
    if (_useHighlightTile)
        RemoveAttackHighlightTiles();
    return {};
}

void HighlightAttackTilesEnemy::DisposeImpl() {
    RemoveAttackHighlightTiles();
    SetActiveAttackHighlightTiles(false);
}

// The hit starts partway through the movement, and the step ends when both are done. With a time
// of 1 and a coefficient of 0.25 it lands at 0.25, followed by a wait of 0.75; a coefficient above
// 1 would make that second wait negative.
Task HighlightAttackTilesEnemy::Step(Vector3 target, TimedStep step, std::function<Task()> hit) {
    const Task move = Main()->Movement().MoveTo(step.Time, target, step.Easing);
    const float untilHit = step.Time * step.DamageTimeCoef;
    co_await Delay(untilHit);
    const Task damage = hit();
    co_await Delay(step.Time - untilHit);
    co_await WhenAll(move, damage);
}

Task HighlightAttackTilesEnemy::StepAndHit(Ref<Tile> tile, TimedStep step) {
    return Step(tile->Root()->Position(), std::move(step), [this, tile] { return AttackTile(tile, false); });
}

Ref<Tile> HighlightAttackTilesEnemy::OwnTile() const {
    return _gridController->GetTileAtPosition(Main()->Coords());
}

void HighlightAttackTilesEnemy::LeaveTile() const {
    // The cell is cleared only if it still names this character, so another piece that has taken
    // it is not removed.
    if (const Ref<Tile> tile = OwnTile(); tile && tile->TileCharacter() == Main())
        tile->SetCharacter(nullptr);
}

Task HighlightAttackTilesEnemy::Relocate(Ref<Tile> tile) {
    LeaveTile();
    // This has to precede SetCharacter on the new tile, while the coordinates still lead to the
    // cell being left.
    TrySpawnOnAttackCharacter(OwnTile());
    return tile->SetCharacter(Main());
}

void HighlightAttackTilesEnemy::MarkThreatenedCells(Marks& marks) {
    for (const Ref<Tile>& tile : GetTilesAtPosition(GetAttackTilesCoords())) {
        if (!_useHighlightTileByNoSelectableTile && !tile->CanBeSelected())
            continue;
        if (std::shared_ptr<TileHighlight> mark = GetCurrentHighlight()) {
            tile->ActivateTileHighlights(mark);
            marks.push_back(std::move(mark));
        }
    }
}

void HighlightAttackTilesEnemy::Unmark(Marks& marks) {
    // The list is emptied before the tiles are touched, so a repeated call finds nothing to
    // remove.
    for (const auto& mark : std::exchange(marks, {}))
        if (const Ref<Tile> tile = mark->GetTile())
            tile->DeactivateTileHighlights(mark);
}

void AngryEnemyState::InitializeImpl() {
    HighlightAttackTilesEnemy::InitializeImpl();
    _enemy = Main()->Implementation().As<EnemyImplementation>();
}

Task AngryEnemyState::PreAttack() {
    if (_useAngry)
        _enemy->SetAngry(true);
    return HighlightAttackTilesEnemy::PreAttack();
}

Task AngryEnemyState::Attack() {
    if (_disableAngerAfterAttackStarts && _enemy->IsAngry())
        DisableAnger(_disableAngerAfterAttackStartsDelay);
    return HighlightAttackTilesEnemy::Attack();
}

Task AngryEnemyState::FinishAttack() {
    if (_disableAngerAfterFinishState)
        _enemy->SetAngry(false);
    return HighlightAttackTilesEnemy::FinishAttack();
}

Task AngryEnemyState::DisableAnger(float delay) {
    // Taken before the wait, so that a character whose life ended meanwhile is left alone.
    const Life life = Main()->CurrentLife();
    co_await Delay(delay);
    if (life)
        _enemy->SetAngry(false);
}

} // namespace game
