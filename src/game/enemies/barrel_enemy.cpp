#include "game/enemies/barrel_enemy.h"

#include "framework/runtime/delay_manager.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

namespace {

constexpr AnimatorId TimerName = "Timer";
constexpr AnimatorId DeathName = "Death";

int RingOf(Vector2Int offset) {
    return std::max(std::abs(offset.x), std::abs(offset.y));
}

} // namespace

void BarrelEnemy::InitializeImpl() {
    PushedState::InitializeImpl();
    // The blast hides the barrel before it dies, and an animator that is off keeps the death it is then given. A body
    // that the pool gives back would play it first and stay shrunk to nothing, alive and unseen on its cell.
    Main()->GetAnimatorController().SetBool(DeathName, false);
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

int BarrelEnemy::GetTimeToAttack() {
    Main()->GetAnimatorController().SetInt(TimerName, _currentTime);
    return _attackAfterMoves - _currentTime;
}

std::vector<Vector2Int> BarrelEnemy::GetAttackTilesCoords() {
    std::vector<Vector2Int> cells;
    if (!_tileForAttack)
        return cells;
    const Vector2Int centre = _tileForAttack->TileCoords();
    if (_isRoundAttack)
        cells = SquareAround(centre, _attackRadius);
    else
        for (const Vector2Int& direction : _lineAttackDirections)
            ListUtills::Add(cells, LineFrom(centre, direction, _attackRadius));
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
    if (_currentTime == _attackAfterMoves)
        co_await PerformAttack([this, self = Mortal(Main())] { return Countdown(self); });
    else
        co_await FinishAttack();
}

Task BarrelEnemy::Countdown(Mortal self) {
    // Something may have blown it up or killed it while it waited; it goes off only once.
    if (_shouldKill || !self.IsAlive())
        return {};
    // Set now, so that a neighbour that it sets off cannot make it explode again.
    _shouldKill = true;
    return Explosion();
}

Task BarrelEnemy::AttackOnCharacterMovement(DamageInfo info) {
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
    _isMove = true;
    StartMove(Vector3(0));

    const std::vector<Ref<Tile>> path = GetMoveTiles(direction);
    bool explodes = std::ssize(path) < _moveRadius;
    if (!path.empty())
        _pushImpact.Impact();
    for (const Ref<Tile>& tile : path) {
        if (!self.IsAlive())
            break;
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
    _isMove = false;
}

Task BarrelEnemy::Explosion() {
    const Mortal self(Main());
    _tileForAttack = OwnTile();
    const Vector2Int centre = Main()->Coords();
    const auto flash = Main()->FindExtention<SpawnEffectCharacterExtention>();
    Main()->SetActive(false);
    if (flash)
        flash->SpawnEffect(Main()->WorldPosition());

    std::vector<Vector2Int> cells = GetAttackTilesCoords();
    std::ranges::reverse(cells);
    int lastRing = 0;
    for (const Vector2Int& coords : cells)
        lastRing = std::max(lastRing, RingOf(coords - centre));
    for (int ring = 1; ring <= lastRing; ++ring) {
        bool hasHit = false;
        for (const Ref<Tile>& tile : GetTilesAtPosition(cells)) {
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
    if (self.IsAlive())
        Main()->GetHealthController().Kill(DamageInfo::Default());
}

} // namespace game
