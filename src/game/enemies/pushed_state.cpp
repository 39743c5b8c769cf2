/*
 * Works out which way a pushed piece will go, shows it while the piece is in the chain, and plays
 * each step of the run with its own timing.
 */
#include "game/enemies/pushed_state.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

Vector2Int PushedState::DirectionOf(const DamageInfo& info) {
    return {RoundToInt(info.DamageVector.x), RoundToInt(info.DamageVector.y)};
}

void PushedState::StartMove(Vector3 direction) const {
    Main()->SetSelected(false);
    Main()->GetAnimatorController().Attack(direction, 0);
    Main()->GetAnimatorController().SetIsAttacking(true);
}

void PushedState::InitializeImpl() {
    HighlightAttackTilesEnemy::InitializeImpl();
    _shouldRegisterKills = false;
    PointIndicator(_directionIndicator, {0, 0});
}

void PushedState::SetSelect(bool isSelected) {
    if (isSelected && _directionIndicator) {
        // The direction comes from the link before this one, or from the player's cell if it is
        // first. After links (2,2) and (3,2), a piece at (3,3) gets (0,1).
        Vector2Int from = _gridController->StartPlayerTile()->TileCoords();
        for (const ChainLink& link : _gridController->SelectedTiles()) {
            if (link.Coords == Main()->Coords())
                break;
            from = link.Coords;
        }
        _attackDirection = Main()->Coords() - from;
    }
    PointIndicator(_directionIndicator, isSelected ? _attackDirection : Vector2Int(0));
}

std::vector<Ref<Tile>> PushedState::GetMoveTiles(Vector2Int direction) const {
    return GetTilesAtPosition(LineFrom(Main()->Coords(), direction, _moveRadius));
}

Task PushedState::RunInto(Ref<Tile> tile, std::vector<Ref<Tile>> path) {
    TimedStep step{_attackEasing, _attackTime, _attackDamageTimeCoef};
    // Tested before the front, so a path of one cell uses the last step's timing. The path must
    // not be empty.
    if (tile == path.back()) {
        step = {_lastAttackEasing, _lastAttackTime, _lastAttackDamageTimeCoef};
        TrySpawnEffect(_endDashEffect);
        RemoveDeathDelayOn(tile);
    } else if (tile == path.front()) {
        step = {_firstAttackEasing, _firstAttackTime, _firstAttackDamageTimeCoef};
        TrySpawnEffect(_startDashEffect);
    }
    // Noted before the step, since the blow may leave the cell empty.
    const Mortal victim = Mortal::On(tile);
    co_await StepAndHit(tile, step);
    if (_shouldRegisterKills)
        victim.RegisterIfKilled(*_level);
}

} // namespace game
