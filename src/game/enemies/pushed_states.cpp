/*
 * Turns a blow that would destroy a piece into a run across the board. Kill rounds the blow's
 * vector to a step, MakeMove walks the cells that GetMoveTiles gives, and RunInto hits them one at
 * a time, with Relocate following once a cell is clear. The trash can stops at what it cannot
 * clear, while the barrel ends such a run in an explosion and also blows up when its turn counter
 * runs out. The flags _isMove and _shouldKill keep a busy barrel from being set off again.
 */
#include "game/enemies/pushed_states.h"

#include "framework/runtime/delay_manager.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/board/turn/level_state_controller.h"
#include "game/characters/character.h"
#include "game/enemies/attack_helpers.h"

namespace game {
namespace {

constexpr AnimatorId TimerName = "Timer";

Vector2Int DirectionOf(const DamageInfo& info) {
    return {RoundToInt(info.DamageVector.x), RoundToInt(info.DamageVector.y)};
}

// Diagonal cells count like straight ones: both (2,0) and (2,-1) lie in ring 2.
int RingOf(Vector2Int offset) {
    return std::max(std::abs(offset.x), std::abs(offset.y));
}

} // namespace

void PushedState::InitializeImpl() {
    HighlightAttackTilesEnemy::InitializeImpl();
    _shouldRegisterKills = false;
    PointIndicator(_directionIndicator, {0, 0});
}

void PushedState::SetSelect(bool isSelected) {
    if (isSelected && _directionIndicator) {
        Vector2Int from = _gridController->StartPlayerTile()->TileCoords();
        // Stops at this piece's own link, so `from` keeps the one before it, or the player's cell
        // when there is none.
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

// The path is held by reference across the waits, so the caller has to keep it alive until the
// task ends.
Task PushedState::RunInto(Ref<Tile> tile, const std::vector<Ref<Tile>>& path) {
    TimedStep step{_attackEasing, _attackTime, _attackDamageTimeCoef};
    // The end is tested first: a single-cell path counts as the last step and plays only the end
    // effect.
    if (tile == path.back()) {
        step = {_lastAttackEasing, _lastAttackTime, _lastAttackDamageTimeCoef};
        TrySpawnEffect(_endDashEffect);
        RemoveDeathDelayOn(tile);
    } else if (tile == path.front()) {
        step = {_firstAttackEasing, _firstAttackTime, _firstAttackDamageTimeCoef};
        TrySpawnEffect(_startDashEffect);
    }
    const Mortal victim = Mortal::On(tile);
    co_await StepAndHit(tile, step);
    if (_shouldRegisterKills)
        victim.RegisterIfKilled(*_level);
}

void TrashCanEnemy::InitializeImpl() {
    PushedState::InitializeImpl();
    _turnEnd =
        _level->StateController()->OnLastStateFinished.Add(this, &TrashCanEnemy::StateControllerOnLastStateFinished);
}

void TrashCanEnemy::DisposeImpl() {
    PushedState::DisposeImpl();
    _turnEnd.Cancel();
}

// Ends the immortality that AttackOnCharacterMovement grants, which therefore lasts for the rest
// of the turn.
void TrashCanEnemy::StateControllerOnLastStateFinished() {
    Main()->GetHealthController().HealthVitality()->IsImmortal = false;
}

bool TrashCanEnemy::CanEnter(const Ref<Tile>& tile) const {
    return tile->CanBeSelected() && (tile->IsEmpty() || tile->TileCharacter()->CanKill(Main()->CharacterDamageInfo()));
}

// Ignores the blow and looks only at the first cell on the side away from the player's start cell.
bool TrashCanEnemy::CanKill(const DamageInfo& /*info*/) const {
    const auto path = GetMoveTiles(Main()->Coords() - _gridController->StartPlayerTile()->TileCoords());
    return !path.empty() && CanEnter(path.front());
}

// The blow only moves the can; nothing in this method ends its life.
Task TrashCanEnemy::Kill(DamageInfo info) {
    _shouldRegisterKills = info.IsOwnedBy(CharacterType::Player);
    co_await MakeMove(DirectionOf(info));
    co_await AfterAttackDelay();
}

Task TrashCanEnemy::AttackOnCharacterMovement(DamageInfo info) {
    // Set for every kind of hit, including those that return below without a move.
    Main()->GetHealthController().HealthVitality()->IsImmortal = true;
    Vector2Int source = Main()->Coords();
    if (info.Type == DamageType::InventorySniper)
        source = _gridController->StartPlayerTile()->TileCoords();
    else if (info.Type != DamageType::InventoryBomb)
        co_return;
    else if (info.Owner.IsReadable())
        source = info.Owner->Coords();

    // Reduces the offset to one step: from a source at (1,1), a can at (4,2) has offset (3,1) and
    // moves by (1,1). A bomb without a readable owner leaves the source on the can's own cell, and
    // the zero offset is replaced by a random neighbour direction.
    Vector2Int direction = glm::clamp(Main()->Coords() - source, -1, 1);
    if (direction == Vector2Int(0))
        direction = ListUtills::GetRandomElement(NeighboursOf({0, 0}));
    co_await MakeMove(direction);
    co_await AfterAttackDelay();
}

Task TrashCanEnemy::MakeMove(Vector2Int direction) {
    const Mortal self(Main());
    Main()->SetSelected(false);
    Main()->GetAnimatorController().Attack(Vector3(Vector2(_attackDirection), 0), 0);
    Main()->GetAnimatorController().SetIsAttacking(true);

    const std::vector<Ref<Tile>> path = GetMoveTiles(direction);
    // With no cell to enter, the body only plays a move one cell size that way; it hits nothing
    // and is not relocated.
    if (path.empty()) {
        const Vector3 beyond(Vector2(Main()->WorldPosition()) + Vector2(direction * OwnTile()->CellSize()), 0);
        co_await Main()->Movement().MoveTo(_blockedAttackTime, beyond, _blockedAttackEasing);
    } else {
        _pushImpact.Impact();
    }
    for (const Ref<Tile>& tile : path) {
        if (!self.IsAlive())
            break;
        // Strikes the blocking cell without entering it, and the run ends there.
        if (!CanEnter(tile)) {
            const TimedStep bump{_blockedAttackEasing, _blockedAttackTime, _blockedAttackDamageTimeCoef};
            co_await StepAndHit(tile, bump);
            break;
        }
        // Where the body returns if the cell is still taken after the blow. When the third cell of
        // a run holds out, the can goes back to the second, which it has already taken.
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

void BarrelEnemy::InitializeImpl() {
    PushedState::InitializeImpl();
    _shouldKill = _isMove = false;
    _currentTime = 0;
    _tileForAttack = {};
    TimeToAttackChanged(GetTimeToAttack());
    // Its cell is known once the level has put it there.
    auto remember = [this, self = Mortal(Main())] {
        if (self.IsAlive())
            _tileForAttack = OwnTile();
    };
    DelayManager::Instance()->ExecuteInOneFrame({this, remember});
}

// Also writes the counter to the animator, so calling it refreshes the timer shown. With
// _attackAfterMoves at 3 and _currentTime at 1 it shows 1 and returns 2.
int BarrelEnemy::GetTimeToAttack() {
    Main()->GetAnimatorController().SetInt(TimerName, _currentTime);
    return _attackAfterMoves - _currentTime;
}

std::vector<Vector2Int> BarrelEnemy::GetAttackTilesCoords() {
    std::vector<Vector2Int> cells;
    if (!_tileForAttack)
        return cells;
    // Measured from the remembered cell, not from the current one, so that cell must be updated
    // after a move and before an explosion.
    const Vector2Int centre = _tileForAttack->TileCoords();
    if (_isRoundAttack)
        cells = SquareAround(centre, _attackRadius);
    else
        for (Vector2Int direction : _lineAttackDirections)
            ListUtills::Add(cells, LineFrom(centre, direction, _attackRadius));
    // Missing, empty and unselectable cells are dropped, so the result depends on what stands on
    // the board at the time of the call.
    std::erase_if(cells, [this](Vector2Int coords) {
        const Ref<Tile> tile = _gridController->GetTileAtPosition(coords);
        return !tile || tile->IsEmpty() || !tile->CanBeSelected();
    });
    return cells;
}

Task BarrelEnemy::Attack() {
    co_await PushedState::Attack();
    ++_currentTime;
    TimeToAttackChanged(GetTimeToAttack());
    if (_currentTime == _attackAfterMoves) {
        // Set now, so that a neighbour that it sets off cannot make it explode again.
        _shouldKill = true;
        co_await PerformAttack([this] { return Explosion(); });
    } else
        co_await FinishAttack();
}

Task BarrelEnemy::AttackOnCharacterMovement(DamageInfo info) {
    // Armour rules out a lethal hit, and damage equal to the remaining health is enough: 2 against
    // 2 counts.
    const bool isLethal =
        Main()->MinimalSize() <= 0 && Main()->GetHealthController().HealthVitality()->CurrentValue() <= info.Damage;
    const bool ignites = info.Type == DamageType::InventoryBomb || info.Type == DamageType::InventorySniper ||
                         info.IsOwnedBy(CharacterType::ColorChanger) || info.IsOwnedBy(CharacterType::Key);
    if (!isLethal || !ignites)
        return {};
    _shouldKill = true;
    return Explosion();
}

Task BarrelEnemy::Kill(DamageInfo info) {
    // Ignores further kills while the barrel is moving or already exploding, which stops
    // neighbouring barrels from setting each other off without end.
    if (_shouldKill || _isMove)
        return {};
    if (info.Type == DamageType::Explosion || info.Type == DamageType::Shooting) {
        _shouldKill = true;
        return Explosion();
    }
    _shouldRegisterKills = info.IsOwnedBy(CharacterType::Player);
    return MakeMove(DirectionOf(info));
}

Task BarrelEnemy::MakeMove(Vector2Int direction) {
    const Mortal self(Main());
    Main()->SetSelected(false);
    _isMove = true;
    Main()->GetAnimatorController().Attack(Vector3(0), 0);
    Main()->GetAnimatorController().SetIsAttacking(true);

    const std::vector<Ref<Tile>> path = GetMoveTiles(direction);
    // A path shorter than the radius, such as 2 cells for a radius of 3, means that something cut
    // the way, and the barrel explodes even if it cleared every cell.
    bool explodes = std::ssize(path) < _moveRadius;
    if (!path.empty())
        _pushImpact.Impact();
    for (const Ref<Tile>& tile : path) {
        if (!self.IsAlive())
            break;
        // The state of the cell is read before the blow, as afterwards a killed occupant and an
        // empty cell look alike.
        const Mortal occupant = Mortal::On(tile);
        const bool wasEmpty = tile->IsEmpty(), isObstacle = tile->Holds(CharacterType::Obstacle);
        co_await RunInto(tile, path);
        if (!self.IsAlive())
            break;
        // What dodged the blow is still alive somewhere, and stops the barrel as a survivor does.
        const bool isCleared = wasEmpty || (!occupant.IsAlive() && !isObstacle);
        if (!isCleared || !tile->IsEmpty() || !tile->CanBeSelected()) {
            explodes = true;
            break;
        }
        co_await Relocate(tile);
    }
    _tileForAttack = OwnTile();
    if (explodes)
        co_await Explosion();
    // Cleared only after the explosion: this route does not set _shouldKill, so _isMove alone
    // makes Kill ignore blows from the blast.
    _isMove = false;
}

Task BarrelEnemy::Explosion() {
    const Mortal self(Main());
    _tileForAttack = OwnTile();
    const Vector2Int centre = Main()->Coords();
    const auto flash = Main()->FindExtention<SpawnEffectCharacterExtention>();
    // Hidden at once but killed only at the end, so that it can go on dealing the hits of the
    // blast.
    Main()->SetActive(false);
    if (flash)
        flash->SpawnEffect(Main()->WorldPosition());

    // Fixed before the first hit, so a cell that is empty now stays out of the blast even if
    // something moves in later.
    std::vector<Vector2Int> cells = GetAttackTilesCoords();
    std::ranges::reverse(cells);
    int lastRing = 0;
    for (Vector2Int coords : cells)
        lastRing = std::max(lastRing, RingOf(coords - centre));
    // The blast spreads outwards and leaves out ring 0, the barrel's own cell. Around (4,4), a
    // piece at (5,5) is hit in ring 1 and one at (6,4) in ring 2.
    for (int ring = 1; ring <= lastRing; ++ring) {
        bool hasHit = false;
        for (const Ref<Tile>& tile : GetTilesAtPosition(cells)) {
            // An earlier hit may have emptied the cell since the list was made.
            if (tile->IsEmpty() || RingOf(tile->TileCoords() - centre) != ring)
                continue;
            hasHit = true;
            if (flash)
                flash->SpawnEffect(tile->TileCharacter()->WorldPosition());
            co_await AttackTile(tile, true);
        }
        if (hasHit)
            _explosionCharacterImpact.Impact();
        co_await Delay(_delayBetweenExplosion);
    }
    // Goes straight to the health controller, since the barrel's own Kill returns at once while
    // either flag is set.
    if (self.IsAlive())
        Main()->GetHealthController().Kill(DamageInfo::Default());
}

} // namespace game
