#include "game/enemies/threat_states.h"

#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

std::shared_ptr<TileHighlight> HighlightAttackTilesEnemy::GetCurrentHighlight() {
    std::shared_ptr<TileHighlight> highlight;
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
    if (_disableHighlightAfterAttackStarts)
        RemoveAttackHighlightTiles();
    return {};
}

Task HighlightAttackTilesEnemy::FinishAttack() {
    RemoveAttackHighlightTiles();
    return {};
}

Task HighlightAttackTilesEnemy::AttackOnDeath(Ref<Character> /*attackerCharacter*/) {
    RemoveAttackHighlightTiles();
    return {};
}

void HighlightAttackTilesEnemy::DisposeImpl() {
    RemoveAttackHighlightTiles();
    SetActiveAttackHighlightTiles(false);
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
    const Life life = Main()->CurrentLife();
    co_await Delay(delay);
    if (life)
        _enemy->SetAngry(false);
}

} // namespace game
