/*
 * Strikes the player if he is in an adjacent cell, and otherwise the neighbouring cell nearest to
 * him. The anger that PreAttack switches on lasts until FinishAttack, so the two belong around
 * Attack as a pair.
 */
#include "game/enemies/follower_attacker_enemy.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/enemies/attack_helpers.h"

namespace game {

std::vector<Vector2Int> FollowerAttackerEnemy::GetAttackTilesCoords() {
    return NeighboursOf(Main()->Coords());
}

Task FollowerAttackerEnemy::PreAttack() {
    Main()->Implementation().As<EnemyImplementation>()->SetAngry(true);
    return LungingState::PreAttack();
}

Task FollowerAttackerEnemy::FinishAttack() {
    Main()->Implementation().As<EnemyImplementation>()->SetAngry(false);
    return LungingState::FinishAttack();
}

Task FollowerAttackerEnemy::Attack() {
    co_await LungingState::Attack();
    co_await PerformAttack([this] {
        const Ref<Tile> playerTile = AdjacentPlayerTile();
        return playerTile ? AttackPlayer(playerTile, true) : AttackEnemy();
    });
}

Ref<Tile> FollowerAttackerEnemy::ChooseEnemyForAttack() const {
    // The filter accepts every tile, so whatever stands on the chosen cell gets hit.
    return NeighbourNearestToPlayer(*_gridController, Main()->Coords(), [](const Tile&) { return true; });
}

Task FollowerAttackerEnemy::AttackEnemy() {
    const Ref<Tile> tile = ChooseEnemyForAttack();
    if (!tile)
        co_return;
    const Mortal self(Main());
    const Vector3 home = Main()->WorldPosition();
    // An empty cell gives a zero direction and no attack pose, but the move and AttackTile still
    // run.
    FaceAndAttack(*Main(), tile->IsEmpty() ? Vector3(0) : tile->TileCharacter()->WorldPosition() - home);
    Main()->GetAnimatorController().SetIsAttacking(!tile->IsEmpty());

    co_await Main()->Movement().MoveTo(_attackTime, tile->Root()->Position(), _attackEasing);
    RemoveDeathDelayOn(tile);
    co_await AttackTile(tile, false);
    // Checked after the blow, which may have cost either side its life: an empty cell is taken,
    // and one still held sends the attacker home.
    if (self.IsAlive() && tile->IsEmpty())
        co_await Relocate(tile);
    else if (self.IsAlive())
        co_await Main()->Movement().MoveTo(_backTime, home, _backEasing);
    Main()->GetAnimatorController().SetIsAttacking(false);
}

} // namespace game
