/*
 * Telegraphs a blast over the surrounding square and then strikes those cells one after another,
 * each hit finishing before the next begins. The marks and the blast both take their cells from
 * GetAttackTilesCoords, so they cover the same area.
 */
#include "game/enemies/radius_attack_enemy.h"

#include "framework/scene_kit/feedback/effects.h"
#include "game/board/exit/level_final_controller.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

void RadiusAttackEnemy::InitializeImpl() {
    HighlightAttackTilesEnemy::InitializeImpl();
    // The scale is set outright on all three axes, not multiplied, so initialising again does not
    // enlarge it: a radius of 2 gives a scale of 2.
    if (_attackEffect)
        _attackEffect->GetSceneObject().SetLocalScale(Vector3(static_cast<float>(_radius)));
}

bool RadiusAttackEnemy::HasAttack() const {
    return !_level->FinalLevelController()->IsFinal();
}

std::vector<Vector2Int> RadiusAttackEnemy::GetAttackTilesCoords() {
    std::vector<Vector2Int> cells = SquareAround(Main()->Coords(), _radius);
    // Its own cell is taken out, or the blast would strike the enemy itself.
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
    for (const Vector2Int& coords : GetAttackTilesCoords()) {
        const Ref<Tile> tile = _gridController->GetTileAtPosition(coords);
        co_await AttackTile(tile, true);
        TrySpawnOnAttackCharacter(tile);
    }
}

} // namespace game
