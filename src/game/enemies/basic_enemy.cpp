/*
 * Lets an enemy strike the hero by flying to his position, hitting his tile and gliding back home,
 * and lets the basic enemy start that lunge only at a hero who shares its row or column.
 */
#include "game/enemies/basic_enemy.h"

#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

Task LungingState::AttackPlayer(Ref<Tile> playerTile, bool showsAttacking) {
    if (!playerTile->HoldsPlayer())
        co_return;
    // Taken before the first wait, so that the check after the hit asks about the life that began
    // this lunge.
    const Life life = Main()->CurrentLife();
    const Vector3 home = Main()->WorldPosition();
    const Vector3 target = playerTile->TileCharacter()->WorldPosition();
    AnimatorController& animator = Main()->GetAnimatorController();

    if (showsAttacking)
        animator.SetLeftDirection(target.x < home.x);
    animator.Attack(target - home, 0);
    animator.SetIsAttacking(showsAttacking);
    co_await Main()->Movement().MoveTo(_attackTime, target, _attackEasing);
    animator.SetIsAttacking(false);
    co_await AttackTile(playerTile, false);
    // The hero's armour can kill the attacker, whose body may be gone by now.
    if (life)
        co_await Main()->Movement().MoveTo(_backTime, home, _backEasing);
}

bool BasicEnemy::HasAttack() const {
    return Main()->Implementation()->IsAngry();
}

std::vector<Vector2Int> BasicEnemy::GetAttackTilesCoords() {
    if (!HasAttack())
        return {};
    const Vector2Int at = Main()->Coords();
    return {{at.x - 1, at.y}, {at.x, at.y + 1}, {at.x + 1, at.y}, {at.x, at.y - 1}};
}

Task BasicEnemy::Attack() {
    co_await LungingState::Attack();
    const Ref<Tile> cell = AdjacentPlayerTile();
    const Vector2Int at = Main()->Coords();
    // One shared coordinate rules out diagonals: from (2, 2) a hero on (3, 2) is hit, while one on
    // (3, 3) only leads to FinishAttack.
    if (cell && (cell->TileCoords().x == at.x || cell->TileCoords().y == at.y))
        co_await PerformAttack([this, cell] { return AttackPlayer(cell); });
    else
        co_await FinishAttack();
}

} // namespace game
