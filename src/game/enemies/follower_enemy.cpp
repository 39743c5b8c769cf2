/*
 * Follows the player one cell at a time. If he is adjacent he gets a bump; otherwise the nearest
 * suitable neighbour is picked, and AttackEnemy decides between walking there, lunging and
 * bumping. Walk trades places with an occupant, Lunge takes the cell only if the hit frees it, and
 * a bump leaves everyone's cell as it was.
 */
#include "game/enemies/follower_enemy.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/enemies/attack_helpers.h"

namespace game {

bool FollowerEnemy::IsBlockAttack(const Ref<Tile>& tile) const {
    return HoldsKeyOrColorChanger(tile);
}

std::vector<Vector2Int> FollowerEnemy::GetAttackTilesCoords() {
    std::vector<Vector2Int> cells = NeighboursOf(Main()->Coords());
    std::erase_if(cells, [this](Vector2Int coords) {
        const Ref<Tile> tile = _gridController->GetTileAtPosition(coords);
        // Only tiles that exist and cannot be selected are dropped; coordinates without a tile
        // stay in the list.
        return tile && !tile->CanBeSelected();
    });
    return cells;
}

Task FollowerEnemy::Attack() {
    co_await AngryEnemyState::Attack();
    co_await PerformAttack([this] {
        const Ref<Tile> playerTile = AdjacentPlayerTile();
        return playerTile ? AttackPlayer(playerTile) : AttackEnemy();
    });
}

Task FollowerEnemy::AttackPlayer(Ref<Tile> playerTile) {
    TryPlay(_attackAudio);
    return BlockAttack(playerTile, playerTile->TileCharacter()->WorldPosition() - Main()->WorldPosition());
}

Task FollowerEnemy::BlockAttack(Ref<Tile> damageTile, Vector3 direction) {
    FaceAndAttack(*Main(), Normalized(direction));
    Main()->GetAnimatorController().SetIsAttacking(true);
    // The unnormalised direction spans the whole way to the target, while the facing above needs
    // only its heading.
    return Step(Main()->WorldPosition() + direction,
                {_blockedAttackEasing, _blockedAttackTime, _blockedAttackDamageTimeCoef},
                [this, damageTile] { return HitAndRelax(damageTile); });
}

Task FollowerEnemy::HitAndRelax(Ref<Tile> tile) {
    Main()->GetAnimatorController().SetIsAttacking(false);
    return AttackTile(std::move(tile), false);
}

Ref<Tile> FollowerEnemy::ChooseEnemyForAttack() const {
    return NeighbourNearestToPlayer(*_gridController, Main()->Coords(), [](const Tile& tile) {
        return !tile.IsFinalTile() &&
               (tile.IsEmpty() || tile.Holds(CharacterType::Basic) || tile.Holds(CharacterType::Loot));
    });
}

Task FollowerEnemy::AttackEnemy() {
    const Ref<Tile> tile = ChooseEnemyForAttack();
    if (!tile)
        return {};
    const Vector3 direction = tile->Root()->Position() - Main()->WorldPosition();
    FaceAndAttack(*Main(), direction);
    // With _isAttackEnemy off, even an occupied cell is walked to, and its occupant is traded with
    // rather than hit.
    if (tile->IsEmpty() || !_isAttackEnemy)
        return Walk(tile);
    TryPlay(_attackAudio);
    if (!IsBlockAttack(tile) && tile->TileCharacter()->CanKill(Main()->CharacterDamageInfo()))
        return Lunge(tile);
    return BlockAttack(tile, direction);
}

Task FollowerEnemy::Lunge(Ref<Tile> tile) {
    const Mortal self(Main());
    const Vector3 home = Main()->WorldPosition();
    Main()->GetAnimatorController().SetIsAttacking(true);
    const TimedStep step{_attackEasing, _attackTime, _attackDamageTimeCoef};
    const Task strike = Step(tile->Root()->Position(), step, [this, tile] {
        // The hit begins before the attack pose ends, and its task is handed to the step.
        Task hit = AttackTile(tile, false);
        Main()->GetAnimatorController().SetIsAttacking(false);
        return hit;
    });
    co_await strike;
    if (!self.IsAlive())
        co_return;
    if (tile->IsEmpty()) {
        // The old cell is given up before the new one is taken, so that two cells do not hold the
        // same character.
        LeaveTile();
        co_await tile->SetCharacter(Main());
    } else {
        co_await Main()->Movement().MoveTo(_backTime, home, _backEasing);
    }
}

Task FollowerEnemy::Walk(Ref<Tile> tile) {
    TryPlay(_moveAudio);
    const Vector3 home = Main()->WorldPosition();
    const Ref<Character> other = tile->IsEmpty() ? Ref<Character>() : tile->TileCharacter();
    // Not awaited, so that both bodies cross at the same time, over the same _movingTime.
    if (other)
        other->Movement().MoveTo(_movingTime, home, _movingEasing);
    co_await Main()->Movement().MoveTo(_movingTime, tile->Root()->Position(), _movingEasing);
    // While it walked, the one it meant to trade with may have gone, and loot may have landed on the cell.
    const Ref<Character> occupant = tile->IsEmpty() ? Ref<Character>() : tile->TileCharacter();
    if (!occupant) {
        co_await Relocate(tile);
        co_return;
    }
    // Somebody else holds the cell now, perhaps loot on a cell that was empty at the start, so
    // there is no agreed trade and the walker goes back.
    if (occupant != other) {
        co_await Main()->Movement().MoveTo(_movingTime, home, _movingEasing);
        co_return;
    }
    tile->SetCharacter(nullptr);
    // The other one moves in while OwnTile() still means the cell being left; once this character
    // has been placed, it would mean the new one.
    co_await OwnTile()->SetCharacter(other);
    co_await tile->SetCharacter(Main());
}

} // namespace game
