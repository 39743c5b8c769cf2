/*
 * Sets off a bomb at a given tile: after a delay it hits the square around that tile, passing over
 * the hero, then shows the effect and kills its own character if it is still alive.
 */
#include "game/enemies/bomb_enemy.h"

#include "framework/scene_kit/feedback/effects.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

std::vector<Vector2Int> BombEnemy::GetAttackTilesCoords() {
    return _tileForAttack ? SquareAround(_tileForAttack->TileCoords(), _radius) : std::vector<Vector2Int>();
}

Task BombEnemy::AttackTarget(Ref<Tile> target) {
    const Mortal self(Main());
    co_await PreAttackDelay();
    // The blast cells are measured from this tile, so it has to be set before they are asked for.
    _tileForAttack = target;
    // It takes no cell, but what it pushes needs to know where the blast comes from.
    Main()->SetCoords(target->TileCoords());
    for (const Ref<Tile>& tile : GetTilesAtPosition(GetAttackTilesCoords())) {
        if (tile->HoldsPlayer())
            continue;
        const Mortal victim = Mortal::On(tile);
        co_await AttackTile(tile, tile != target);
        if (_shouldRegisterKills)
            victim.RegisterIfKilled(*_level);
    }
    if (_explosionEffect) {
        // Scales the effect to the full width, so a radius of 3 gives 7.
        _explosionEffect->Info.ScaleMultiplier = static_cast<float>(2 * _radius + 1);
        _explosionEffect->Spawn();
    }
    if (self.IsAlive())
        co_await Main()->Kill(DamageInfo::Default());
}

} // namespace game
