/*
 * Works out area attacks as lists of cells and then hits those cells one after another, waiting
 * for each hit to finish. The list that GetAttackTilesCoords returns is also the one that the
 * attack walks through, so a change to it changes what gets hit. The bomb and the line bomb end by
 * killing their own character if it is still alive, while the radius attack leaves its character
 * standing.
 */
#include "game/enemies/blast_states.h"

#include "framework/scene_kit/feedback/effects.h"
#include "game/board/exit/level_final_controller.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/enemies/attack_helpers.h"

namespace game {

std::vector<Vector2Int> BombEnemy::GetAttackTilesCoords() {
    return _tileForAttack ? SquareAround(_tileForAttack->TileCoords(), _radius) : std::vector<Vector2Int>();
}

Task BombEnemy::AttackTarget(Ref<Tile> target) {
    const Mortal self(Main());
    co_await PreAttackDelay();
    // Must come before the loop, because GetAttackTilesCoords returns nothing while there is no
    // target.
    _tileForAttack = target;
    // It takes no cell, but what it pushes needs to know where the blast comes from.
    Main()->SetCoords(target->TileCoords());
    for (const Ref<Tile>& tile : GetTilesAtPosition(GetAttackTilesCoords())) {
        if (tile->HoldsPlayer())
            continue;
        // Noted before the hit, since the tile may no longer hold its occupant afterwards.
        const Mortal victim = Mortal::On(tile);
        co_await AttackTile(tile, tile != target);
        if (_shouldRegisterKills)
            victim.RegisterIfKilled(*_level);
    }
    if (_explosionEffect) {
        // The width of the square in cells: a radius of 1 gives 3, a radius of 2 gives 5.
        _explosionEffect->Info.ScaleMultiplier = static_cast<float>(2 * _radius + 1);
        _explosionEffect->Spawn();
    }
    if (self.IsAlive())
        co_await Main()->Kill(DamageInfo::Default());
}

void LineBomb::InitializeImpl() {
    HighlightAttackTilesEnemy::InitializeImpl();
    _moves = 0;
}

std::vector<Vector2Int> LineBomb::GetAttackTilesCoords() {
    std::vector<Vector2Int> cells;
    const Vector2Int start = Main()->Coords();
    // Each line begins one step away and ends at the first cell without a tile. The comparison
    // with the start stops a step of (0, 0), which would otherwise add the same cell for ever.
    for (Vector2Int step : _attackDirections)
        for (Vector2Int at = start + step; at != start && _gridController->GetTileAtPosition(at); at += step)
            cells.push_back(at);
    return cells;
}

Task LineBomb::Attack() {
    const Mortal self(Main());
    co_await HighlightAttackTilesEnemy::Attack();
    co_await PreAttackDelay();
    // With the default of 3, the first three attacks only count up and the fourth one hits.
    if (_moves < _movesBeforeAttack) {
        ++_moves;
        co_return;
    }
    for (Vector2Int coords : GetAttackTilesCoords())
        co_await AttackTile(_gridController->GetTileAtPosition(coords), false);
    if (self.IsAlive())
        co_await Main()->Kill(DamageInfo::Default());
    co_await AfterAttackDelay();
    co_await FinishAttack();
}

void RadiusAttackEnemy::InitializeImpl() {
    HighlightAttackTilesEnemy::InitializeImpl();
    if (_attackEffect)
        _attackEffect->GetSceneObject().SetLocalScale(Vector3(static_cast<float>(_radius)));
}

bool RadiusAttackEnemy::HasAttack() const {
    return !_level->FinalLevelController()->IsFinal();
}

std::vector<Vector2Int> RadiusAttackEnemy::GetAttackTilesCoords() {
    std::vector<Vector2Int> cells = SquareAround(Main()->Coords(), _radius);
    // Its own cell is taken out, so that the blast does not hit the attacker itself.
    std::erase(cells, Main()->Coords());
    return cells;
}

Task RadiusAttackEnemy::Attack() {
    co_await HighlightAttackTilesEnemy::Attack();
    co_await PerformAttack([this] { return Blast(); });
}

Task RadiusAttackEnemy::Blast() {
    Main()->GetAnimatorController().Attack(Vector3(0), 0);
    co_await Delay(_attackDelay);
    TrySpawnEffect(_attackEffect);
    for (Vector2Int coords : GetAttackTilesCoords()) {
        const Ref<Tile> tile = _gridController->GetTileAtPosition(coords);
        co_await AttackTile(tile, true);
        TrySpawnOnAttackCharacter(tile);
    }
}

} // namespace game
