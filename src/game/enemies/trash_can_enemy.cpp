/*
 * Slides the can along the path that GetMoveTiles gives for a direction, one cell at a time, until
 * something stops it. Two entries lead into MakeMove: Kill for the hero's strike, which CanKill
 * has judged beforehand, and AttackOnCharacterMovement for bombs and snipers. CanEnter is the rule
 * they share, asked of the first cell to predict a push and of each cell during one. The
 * immortality that a hit switches on lasts until the state controller reports its last state
 * finished.
 */
#include "game/enemies/trash_can_enemy.h"

#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/board/turn/level_state_controller.h"
#include "game/characters/character.h"

namespace game {
namespace {

/// Counter-clockwise from the right, for a push that has no way of its own.
std::vector<Vector2Int> EightDirections() {
    return {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
}

} // namespace

void TrashCanEnemy::InitializeImpl() {
    PushedState::InitializeImpl();
    _turnEnd =
        _level->StateController()->OnLastStateFinished.Add(this, &TrashCanEnemy::StateControllerOnLastStateFinished);
}

void TrashCanEnemy::DisposeImpl() {
    PushedState::DisposeImpl();
    _turnEnd.Cancel();
}

void TrashCanEnemy::StateControllerOnLastStateFinished() {
    Main()->GetHealthController().HealthVitality()->IsImmortal = false;
}

bool TrashCanEnemy::CanEnter(const Ref<Tile>& tile) const {
    return tile->CanBeSelected() && (tile->IsEmpty() || tile->TileCharacter()->CanKill(Main()->CharacterDamageInfo()));
}

bool TrashCanEnemy::CanKill(const DamageInfo& info) const {
    // Only the hero's strike pushes it: any other hit makes it immortal first, and it stays where it is.
    if (!info.IsOwnedBy(CharacterType::Player))
        return false;
    // The offset points from the hero's starting cell to the can, so the push leads away from him.
    // Only the first cell counts here: a path blocked further on still permits the strike.
    const auto path = GetMoveTiles(Main()->Coords() - _gridController->StartPlayerTile()->TileCoords());
    return !path.empty() && CanEnter(path.front());
}

Task TrashCanEnemy::Kill(DamageInfo info) {
    // Decided before the move, because the kills happen during it.
    _shouldRegisterKills = info.IsOwnedBy(CharacterType::Player);
    co_await MakeMove(DirectionOf(info));
    co_await AfterAttackDelay();
}

Task TrashCanEnemy::AttackOnCharacterMovement(DamageInfo info) {
    Main()->GetHealthController().HealthVitality()->IsImmortal = true;
    Vector2Int source = Main()->Coords();
    if (info.Type == DamageType::InventorySniper)
        source = _gridController->StartPlayerTile()->TileCoords();
    else if (info.Type != DamageType::InventoryBomb)
        co_return;
    else if (info.Owner.IsReadable())
        source = info.Owner->Coords();

    // Keeps only the sign on each axis: a source at (1, 4) and a can at (3, 3) give (2, -1), hence
    // (1, -1). Zero is left when the source is the can's own cell, as with a bomb whose owner can
    // no longer be read, and then a random way is taken.
    Vector2Int direction = glm::clamp(Main()->Coords() - source, -1, 1);
    if (direction == Vector2Int(0))
        direction = ListUtills::GetRandomElement(EightDirections());
    co_await MakeMove(direction);
    co_await AfterAttackDelay();
}

Task TrashCanEnemy::MakeMove(Vector2Int direction) {
    const Mortal self(Main());
    StartMove(Vector3(Vector2(_attackDirection), 0));

    const std::vector<Ref<Tile>> path = GetMoveTiles(direction);
    if (path.empty()) {
        // With nowhere to go, the body is still sent one cell's size along the direction, so the
        // push is seen.
        const Vector3 beyond(Vector2(Main()->WorldPosition()) + Vector2(direction * OwnTile()->CellSize()), 0);
        co_await Main()->Movement().MoveTo(_blockedAttackTime, beyond, _blockedAttackEasing);
    } else {
        _pushImpact.Impact();
    }
    for (const Ref<Tile>& tile : path) {
        if (!self.IsAlive())
            break;
        // Asked anew on reaching each cell, since the steps before it take time and the board may
        // have changed. A cell that refuses gets a bump with a hit, and the slide ends there.
        if (!CanEnter(tile)) {
            const TimedStep bump{_blockedAttackEasing, _blockedAttackTime, _blockedAttackDamageTimeCoef};
            co_await StepAndHit(tile, bump);
            break;
        }
        // Taken before the run, as the place to return to if the cell is still occupied
        // afterwards. Relocate comes only after that test, so the can never takes a cell that was
        // not cleared.
        const Vector3 stepStart = Main()->WorldPosition();
        co_await RunInto(tile, path);
        if (!tile->IsEmpty() || !tile->CanBeSelected()) {
            TrySpawnEffect(_stopEffect);
            co_await Main()->Movement().MoveTo(_moveBackTime, stepStart, _moveBackEasing);
            break;
        }
        co_await Relocate(tile);
    }
    Main()->GetAnimatorController().SetIsAttacking(false);
}

} // namespace game
