/*
 * Runs the two turns of a boss that fills four cells: a drive that rams its way along, and a
 * volley from two barrels. Each state chooses a direction in PreAttack, keeps it in a field that
 * its marks and its attack both read, and clears it in FinishAttack so that the next PreAttack can
 * choose again. The driving state also reads the shooting state's direction, to avoid it. During a
 * drive the tank gives up its cells, and _tiles remembers the last block on which it could stand
 * until Settle puts it back on the board.
 */
#include "game/enemies/tank_boss.h"

#include "engine/tween/tweens.h"
#include "framework/pool/default_pool.h"
#include "framework/runtime/delay_manager.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/enemies/attack_helpers.h"
#include "game/enemies/cannons.h"

namespace game {
namespace {

// The mean of the four cell positions. All four tiles must be present, because none is tested for
// null.
Vector3 CentreOf(const std::array<Ref<Tile>, 4>& block) {
    Vector3 sum(0);
    for (const Ref<Tile>& tile : block)
        sum += tile->Root()->Position();
    return sum / 4.f;
}

// Asked after the ram, so unlike CanMovingToTile it also requires the cell to be empty: whatever
// survived the hit still counts as an obstacle.
bool CanStandOn(const Ref<Tile>& tile) {
    return tile && !tile->IsFinalTile() && tile->IsEmpty() && tile->CanBeSelected();
}

/// Where the two lines leave the block, from its anchor. The left one is on the side of the gun's left spawn point
/// once FaceAlong has turned the gun.
std::pair<Vector2Int, Vector2Int> LineStarts(Vector2Int direction) {
    // The offsets lie on the block's leading edge, so one step along the direction is already
    // outside the tank. Facing right, {1, 1} and {1, 0} lead first to the offsets {2, 1} and {2,
    // 0}.
    if (direction.x > 0)
        return {{1, 1}, {1, 0}};
    if (direction.x < 0)
        return {{0, 1}, {0, 0}};
    if (direction.y > 0)
        return {{0, 1}, {1, 1}};
    return {{1, 0}, {0, 0}};
}

/// Turns the object's right-hand axis along the way. Towards the left it is mirrored rather than turned upside down,
/// so that its left-hand side stays on top.
void FaceAlong(SceneObject& object, Vector2 way) {
    // The absolute x keeps the tilt between -90 and 90 degrees, and the half turn about y supplies
    // the leftward part. Straight up gives a tilt of 90, straight left a tilt of 0 with the half
    // turn.
    object.SetEulerAngles({0, way.x < 0 ? 180.f : 0.f, glm::degrees(std::atan2(way.y, std::abs(way.x)))});
}

} // namespace

void MovementTankBossEnemyState::InitializeImpl() {
    HighlightAttackTilesEnemy::InitializeImpl();
    _enemy = Main()->Implementation().As<EnemyImplementation>();
    _hasAttackTankState = false;
    _attackTankState = {};
    // The first shooting state found is kept, and further ones are ignored. Without one, the
    // choice of direction simply has no gun to avoid.
    for (const auto& state : _enemy->GetAttackController().Implementations())
        if (const auto shooting = state.As<AttackTankBossEnemyState>(); shooting && !_hasAttackTankState) {
            _attackTankState = shooting;
            _hasAttackTankState = true;
        }
    _movingDirection = {0, 0};
    _moveTiles.clear();
    _tiles = {};
    // The tank takes its cells after it is initialised.
    auto takeBlock = [this, self = Mortal(Main())] {
        if (self.IsAlive())
            _tiles = BlockAt(Main()->Coords());
    };
    // The wait is why the block is read through a life check: the tank may die before the callback
    // runs, and its coordinates would then mean nothing here.
    DelayManager::Instance()->ExecuteInOneFrame({this, takeBlock});
    _hasDirectionIndicator = bool(_directionIndicator);
    if (_hasDirectionIndicator) {
        _directionIndicator->SetActive(false);
        if (_indicatorRotations.empty())
            _indicatorRotations = EightWayRotations();
    }
}

void MovementTankBossEnemyState::DisposeImpl() {
    HighlightAttackTilesEnemy::DisposeImpl();
    StopMoveAudio();
}

void MovementTankBossEnemyState::StopMoveAudio() {
    // The field is emptied before the stop, so the call from DisposeImpl does nothing when Attack
    // has already ended the sound.
    if (const Ref<AudioSystemAudioSource> source = std::exchange(_moveAudioSource, {}))
        SfxAudioSystem::Instance()->Stop(source);
}

MovementTankBossEnemyState::Block MovementTankBossEnemyState::BlockAt(Vector2Int anchor) const {
    Block block;
    std::ranges::transform(BlockFrom(anchor), block.begin(),
                           [this](Vector2Int cell) { return _gridController->GetTileAtPosition(cell); });
    return block;
}

// Other characters do not rule a cell out, since the ram is there to hit them.
bool MovementTankBossEnemyState::CanMovingToTile(const Ref<Tile>& tile) const {
    if (!tile || tile->IsFinalTile() || !tile->CanBeSelected())
        return false;
    return !tile->Holds(CharacterType::Chest) && !tile->Holds(CharacterType::Key);
}

std::vector<Vector2Int> MovementTankBossEnemyState::GetMoveTilesCoords() const {
    return LineFrom(Main()->Coords(), _movingDirection, _movingDistance);
}

std::vector<Ref<Tile>> MovementTankBossEnemyState::StepsToward() const {
    std::vector<Ref<Tile>> steps;
    for (const Ref<Tile>& anchor : GetTilesAtPosition(GetMoveTilesCoords())) {
        const Block block = BlockAt(anchor->TileCoords());
        // All four cells must pass, not just the anchor. Successive blocks overlap by two cells:
        // going right from anchor (3, 3), the next block covers columns 4 and 5, of which column 4
        // is already the tank's.
        if (!std::ranges::all_of(block, [this](const Ref<Tile>& tile) { return CanMovingToTile(tile); }))
            break;
        steps.push_back(anchor);
    }
    return steps;
}

std::vector<Ref<Tile>> MovementTankBossEnemyState::GetTiles() {
    ListUtills::Shuffle(_movingDirections);
    std::vector<Vector2Int> excluded;
    // Not towards where the gun is pointing.
    if (_hasAttackTankState)
        excluded.push_back(_attackTankState->AttackDirection());
    // The old direction is copied into the list before the draw starts, because the test below
    // overwrites the field.
    excluded.push_back(_movingDirection);
    std::vector<Ref<Tile>> steps;
    _movingDirection = DrawDirection(_movingDirections, std::move(excluded), ListUtills::Count(_movingDirections),
                                     [this, &steps](Vector2Int direction) {
                                         // StepsToward finds its cells through _movingDirection,
                                         // so each candidate has to be stored there before it is
                                         // tried. The steps of the last candidate tried are what
                                         // the method returns.
                                         _movingDirection = direction;
                                         steps = StepsToward();
                                         return steps.empty();
                                     });
    return steps;
}

std::vector<Vector2Int> MovementTankBossEnemyState::GetAttackTilesCoords() {
    // The two cells of each block's leading edge.
    const Vector2Int side(_movingDirection.y != 0 ? 1 : 0, _movingDirection.x != 0 ? 1 : 0);
    // Anchors are lower-left cells, so going right or up the leading edge lies one cell further
    // on. For anchor (4, 3) going right the marks are (5, 3) and (5, 4); going left they are (4,
    // 3) and (4, 4).
    const Vector2Int shift(_movingDirection.x > 0 ? 1 : 0, _movingDirection.y > 0 ? 1 : 0);
    std::vector<Vector2Int> cells;
    for (const Ref<Tile>& anchor : _moveTiles) {
        cells.push_back(anchor->TileCoords() + shift);
        cells.push_back(anchor->TileCoords() + side + shift);
    }
    return cells;
}

Task MovementTankBossEnemyState::PreAttack() {
    // A direction that is already set belongs to a drive still to come, so neither the choice nor
    // its marks are made twice.
    if (_movingDirection != Vector2Int(0))
        co_return;
    // This must come before the base PreAttack, which marks the cells that GetAttackTilesCoords
    // derives from _moveTiles.
    _moveTiles = GetTiles();
    _enemy->SetAngry(false);
    if (_moveTiles.empty())
        co_return;
    Main()->GetAnimatorController().SetDirection(_movingDirection);
    ShowIndicator();
    co_await HighlightAttackTilesEnemy::PreAttack();
}

void MovementTankBossEnemyState::ShowIndicator() {
    // Boxed in, it points nowhere.
    if (!_hasDirectionIndicator || _movingDirection == Vector2Int(0))
        return;
    if (const auto rotation = _indicatorRotations.find(_movingDirection); rotation != _indicatorRotations.end())
        _directionIndicator->SetRotation(rotation->second);
    _directionIndicator->SetActive(true);
}

Task MovementTankBossEnemyState::Attack() {
    co_await HighlightAttackTilesEnemy::Attack();
    co_await PreAttackDelay();
    if (_hasDirectionIndicator)
        _directionIndicator->SetActive(false);
    const Mortal self(Main());
    if (!_moveTiles.empty()) {
        _moveAudioSource = SfxAudioSystem::Instance()->Play(_moveAudio);
        Main()->GetAnimatorController().SetMoving(true);
    }
    // The loop runs over a copy because it suspends at every step, and a change to _moveTiles
    // meanwhile would invalidate its iterators.
    for (const Ref<Tile>& anchor : std::vector(_moveTiles)) {
        // The tiles are looked up again rather than remembered, and a missing one ends the drive
        // before anything below dereferences it.
        const Block next = BlockAt(anchor->TileCoords());
        if (!std::ranges::all_of(next, [](const Ref<Tile>& tile) { return bool(tile); }))
            break;
        // Only the first step finds the tank on its block: it is on no cell while it drives.
        for (const Ref<Tile>& tile : _tiles)
            if (tile && tile->TileCharacter() == Main())
                co_await tile->SetCharacter(nullptr);
        for (const Ref<Tile>& tile : next)
            if (!tile->Holds(CharacterType::Key))
                co_await AttackTile(tile, false);
        // Wrecked by its own ram, it drives no further and takes no cell.
        if (!self.IsAlive())
            break;
        // The hits come before the movement, so the tank drives into the block whether or not the
        // way was cleared, and only then finds out if it can stay.
        co_await DriveTo(next);
        // The new block shares two cells with the old one, so this passes only because the tank
        // has already taken itself off the board.
        if (!std::ranges::all_of(next, CanStandOn)) {
            // _tiles still names the last good block here, as it advances only after the check. If
            // the second of three steps fails, the tank backs up to the first and stays there.
            co_await DriveTo(_tiles);
            break;
        }
        _tiles = next;
    }
    if (self.IsAlive())
        co_await Settle();
    Main()->GetAnimatorController().SetMoving(false);
    StopMoveAudio();
    co_await AfterAttackDelay();
    // Reached by a wrecked or boxed-in tank as well, so the direction and the marks are cleared in
    // every case.
    co_await FinishAttack();
}

Task MovementTankBossEnemyState::DriveTo(const Block& block) {
    const Vector3 target = CentreOf(block);
    // The duration follows from the distance, which keeps the speed the same for any step: 2 units
    // at a speed of 4 take half a second.
    const float time = glm::distance(Main()->WorldPosition(), target) / _speed;
    return Main()->Movement().MoveTo(time, target, _movingCurve);
}

Task MovementTankBossEnemyState::Settle() {
    // The occupants are collected before the tank takes the cells, since afterwards the tiles
    // would name the tank instead. A piece found on several cells is listed once, so it is landed
    // once.
    std::vector<Ref<Character>> displaced;
    for (const Ref<Tile>& tile : _tiles)
        if (tile && !tile->IsEmpty() && tile->TileCharacter() != Main() &&
            std::ranges::find(displaced, tile->TileCharacter()) == displaced.end())
            displaced.push_back(tile->TileCharacter());
    const Mortal self(Main());
    // The lower-left cell comes last, and so gives the tank its coordinates.
    for (const Ref<Tile>& tile : std::views::reverse(_tiles))
        if (tile && self.IsAlive())
            co_await tile->SetCharacter(Main());
    // They look for a cell only after the tank has taken its own, so that its block no longer
    // counts as free.
    for (const Ref<Character>& piece : displaced)
        if (piece->IsAlive())
            co_await _level->LootController()->TryLandOnTile(piece, true);
}

Task MovementTankBossEnemyState::FinishAttack() {
    _movingDirection = {0, 0};
    return HighlightAttackTilesEnemy::FinishAttack();
}

void AttackTankBossEnemyState::InitializeImpl() {
    AngryEnemyState::InitializeImpl();
    _attackDirection = {0, 0};
}

std::vector<Vector2Int> AttackTankBossEnemyState::GetAttackTilesCoords() {
    std::vector<Vector2Int> cells;
    if (_attackDirection == Vector2Int(0))
        return cells;
    // From (3, 3) facing right with a distance of 2 the order is (5, 4), (5, 3), (6, 4), (6, 3).
    // Attack relies on this alternation to tell the lines apart.
    const auto [left, right] = LineStarts(_attackDirection);
    for (int step = 1; step <= _attackDistance; ++step) {
        cells.push_back(Main()->Coords() + left + _attackDirection * step);
        cells.push_back(Main()->Coords() + right + _attackDirection * step);
    }
    return cells;
}

bool AttackTankBossEnemyState::IsBlocked() {
    const std::vector<Ref<Tile>> cells = GetTilesAtPosition(GetAttackTilesCoords());
    // Only the nearest cells decide, so an obstacle further down the lines does not rule the
    // direction out. The size checks matter because cells off the board are absent from the list.
    return cells.empty() || !cells[0]->CanBeSelected() || (cells.size() > 1 && !cells[1]->CanBeSelected());
}

void AttackTankBossEnemyState::SetAttackDirection() {
    _attackDirection =
        DrawDirection(_attackDirections, {}, ListUtills::Count(_attackDirections), [this](Vector2Int direction) {
            // IsBlocked reads the direction from the field, so each candidate is stored before the
            // test, and the result of the draw replaces it.
            _attackDirection = direction;
            return IsBlocked();
        });
}

Task AttackTankBossEnemyState::PreAttack() {
    if (_attackDirection != Vector2Int(0))
        co_return;
    SetAttackDirection();
    // With no direction the gun is left as it was; turning it along a zero vector would point it
    // right.
    if (_bulletsRoot && _attackDirection != Vector2Int(0))
        FaceAlong(*_bulletsRoot, _attackDirection);
    Main()->GetAnimatorController().SetDirection(_attackDirection);
    co_await AngryEnemyState::PreAttack();
}

Task AttackTankBossEnemyState::Attack() {
    co_await AngryEnemyState::Attack();
    co_await PreAttackDelay();
    const std::vector<Vector2Int> lines = GetAttackTilesCoords();
    std::vector<Ref<Tile>> left, right;
    // The cells are looked up one by one because the index gives the side: even is left, odd is
    // right. Dropping missing cells before the split would shift the rest onto the wrong line.
    for (int i = 0; i < std::ssize(lines); ++i)
        if (Ref<Tile> tile = _gridController->GetTileAtPosition(lines[i]); tile && !tile->IsFinalTile())
            (i % 2 == 0 ? left : right).push_back(std::move(tile));
    // Boxed in, it has nothing to aim at.
    if (!lines.empty())
        co_await Shoot(std::move(left), std::move(right));
    co_await AfterAttackDelay();
    co_await FinishAttack();
}

Task AttackTankBossEnemyState::FinishAttack() {
    _attackDirection = {0, 0};
    return AngryEnemyState::FinishAttack();
}

Task AttackTankBossEnemyState::Shoot(std::vector<Ref<Tile>> left, std::vector<Ref<Tile>> right) {
    const Mortal self(Main());
    Main()->GetAnimatorController().SetIsAttacking(true);
    Bullets bullets{TakeBullet(_leftBulletSpawnPoint), TakeBullet(_rightBulletSpawnPoint)};
    TryPlay(_shotAudioUnit);
    for (int step = 0; step < std::ssize(left) && self.IsAlive(); ++step) {
        // An empty second cell stands for a right line that has run out. Stopping that bullet at
        // once also guards the code below, which uses cells[1] whenever the right bullet exists.
        const Cells cells{left[step], step < std::ssize(right) ? right[step] : Ref<Tile>()};
        // The right line has ended sooner.
        if (!cells[1])
            StopBullet(bullets[1]);
        co_await Fly(bullets, cells);
        // The step waits for the left hit only, unless the right bullet is alone.
        if (bullets[1] && !cells[1]->Holds(CharacterType::Key)) {
            const Task rightHit = AttackTile(cells[1], false);
            if (!bullets[0])
                co_await rightHit;
        }
        if (bullets[0] && !cells[0]->Holds(CharacterType::Key))
            co_await AttackTile(cells[0], false);
        // Judged after the hit, so a left bullet flies on through a cell whose occupant the hit
        // removed.
        PassOrStop(bullets[0], cells[0]);
        if (cells[1])
            PassOrStop(bullets[1], cells[1]);
    }
    // Returns whatever is still flying when the lines end or the tank dies mid-volley; a bullet
    // stopped earlier is an empty reference and is passed over.
    for (Ref<BulletBase>& bullet : bullets)
        StopBullet(bullet);
    Main()->GetAnimatorController().SetIsAttacking(false);
}

Ref<BulletBase> AttackTankBossEnemyState::TakeBullet(const Ref<SceneObject>& spawnPoint) const {
    if (!_bulletPrefab || !spawnPoint)
        return {};
    TrySpawnEffect(_shotEffect, spawnPoint->Position());
    const Ref<BulletBase> bullet = PoolUtils::GetFromPool(_bulletPrefab, spawnPoint->Position(), spawnPoint->Rotation(),
                                                          _level->SpawnObjectsRoot());
    // Needed on every shot, because StopBullet disposes of a bullet before it goes back to the
    // pool.
    bullet->Initialize();
    return bullet;
}

// The arrays are passed by value, so the flight has its own references while it is suspended.
// Every bullet present must have a cell.
Task AttackTankBossEnemyState::Fly(Bullets bullets, Cells cells) {
    struct Flight {
        Ref<SceneObject> Body;
        Vector3 Start, End;
    };
    std::vector<Flight> flights;
    float duration = 0;
    for (int side = 0; side < 2; ++side) {
        if (!bullets[side])
            continue;
        const Ref<SceneObject> body = &bullets[side]->GetSceneObject();
        const Vector3 start = body->Position(), goal = cells[side]->Root()->Position();
        // Each bullet keeps to its own line.
        const Vector3 end =
            _attackDirection.x != 0 ? Vector3(goal.x, start.y, start.z) : Vector3(start.x, goal.y, start.z);
        // A bullet already at its end has no direction to face, so it keeps its rotation.
        if (end != start)
            FaceAlong(*body, Vector2(end - start));
        duration = glm::distance(start, goal) / _bulletSpeed;
        flights.push_back({body, start, end});
    }
    if (flights.empty())
        co_return;
    // One tween moves both bullets, so they arrive together. A distance of 1 at a speed of 10
    // takes a tenth of a second.
    co_await Tweens::FromTo(Main(), 0.f, 1.f, duration,
                            {this,
                             [flights](float progress) {
                                 for (const Flight& flight : flights)
                                     flight.Body->SetPosition(Lerp(flight.Start, flight.End, progress));
                             }})
        .SetEase(Ease::Linear);
}

void AttackTankBossEnemyState::PassOrStop(Ref<BulletBase>& bullet, const Ref<Tile>& tile) const {
    if (tile->IsEmpty() && tile->CanBeSelected())
        LayTrail(tile, _tileAddonsDatas, Main());
    else
        StopBullet(bullet);
}

void AttackTankBossEnemyState::StopBullet(Ref<BulletBase>& bullet) const {
    if (!bullet)
        return;
    // The effect is placed first, while the bullet still has its position. Emptying the caller's
    // reference afterwards is what makes a second call harmless.
    TrySpawnEffect(_destroyBulletEffect, bullet->GetSceneObject().Position());
    bullet->Dispose();
    PoolUtils::ReturnObject(std::exchange(bullet, {}));
}

} // namespace game
