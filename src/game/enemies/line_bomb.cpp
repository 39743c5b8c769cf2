/*
 * Counts down over its first attacks, then hits every cell along its lines one after another and
 * kills itself.
 */
#include "game/enemies/line_bomb.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/enemies/attack_helpers.h"

namespace game {

void LineBomb::InitializeImpl() {
    HighlightAttackTilesEnemy::InitializeImpl();
    _moves = 0;
}

std::vector<Vector2Int> LineBomb::GetAttackTilesCoords() {
    std::vector<Vector2Int> cells;
    const Vector2Int start = Main()->Coords();
    // A zero step ends at once, as `at` equals `start`; without that test it would loop for ever.
    for (const Vector2Int& step : _attackDirections)
        for (Vector2Int at = start + step; at != start && _gridController->GetTileAtPosition(at); at += step)
            cells.push_back(at);
    return cells;
}

Task LineBomb::Attack() {
    const Mortal self(Main());
    co_await HighlightAttackTilesEnemy::Attack();
    co_await PreAttackDelay();
    // With _movesBeforeAttack at 3, three attacks only count up and the fourth strikes.
    if (_moves < _movesBeforeAttack) {
        ++_moves;
        co_return;
    }
    for (const Vector2Int& coords : GetAttackTilesCoords())
        co_await AttackTile(_gridController->GetTileAtPosition(coords), false);
    // One of its own hits may have led to its death already.
    if (self.IsAlive())
        co_await Main()->Kill(DamageInfo::Default());
    co_await AfterAttackDelay();
    co_await FinishAttack();
}

} // namespace game
