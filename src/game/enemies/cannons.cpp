/*
 * Runs a cannon that shoots along a fixed line and a cannon that walks a circular list of steps.
 * Both read their setup from the CannonTileAddon on their cell, one frame after they are
 * initialised. The shooter turns its line of cells into the flight of a single current bullet,
 * which hits each cell as it gets there, and its delayed calls are cancelled when it is disposed
 * of. The walker chooses its step in PreAttack and carries it out in Attack, trading places with a
 * character that stands on the target tile.
 */
#include "game/enemies/cannons.h"

#include "engine/tween/tweens.h"
#include "framework/pool/default_pool.h"
#include "framework/runtime/delay_manager.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/cannon_tile_addon.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/enemies/attack_helpers.h"

namespace game {

// A pooled bullet reappears somewhere else, and a trail left from its last flight would be drawn
// across the gap.
void DroneBullet::Initialize() {
    for (const Ref<TrailRenderer>& trail : _trails)
        if (trail)
            trail->Clear();
}

void CannonEnemyState::InitializeImpl() {
    AngryEnemyState::InitializeImpl();
    // Without this reset, a cell that has no marker would leave the cannon with the direction of
    // its earlier use.
    _attackDirection = {0, 0};
    // Makes one empty slot for each loop sound, because StartBackgroundAudio writes to them by
    // index.
    _backgroundLoopAudios.assign(_backgroundLoopAudioUnits.size(), {});
    // The cannon is put on its cell after it has been initialised.
    DelayManager::Instance()->ExecuteInOneFrame({this, [this, life = Main()->CurrentLife()] {
                                                     // This life may have ended during the frame of
                                                     // waiting, and the setup is then skipped.
                                                     if (life)
                                                         SetupDirection();
                                                 }});
}

void CannonEnemyState::DisposeImpl() {
    AngryEnemyState::DisposeImpl();
    // Both delayed calls act on this object, so neither may run once it has been disposed of.
    DelayManager::Instance()->StopExecuter(_destroyBulletHandle);
    DelayManager::Instance()->StopExecuter(_backgroundAudioHandle);
    DestroyBullet();
}

void CannonEnemyState::SetupDirection() {
    const Ref<Tile> tile = _gridController->GetTileAtPosition(Main()->Coords());
    if (!tile)
        return;
    if (const auto marker = tile->FindAddon<CannonTileAddon>())
        _attackDirection = marker->AttackDirection();
}

std::vector<Vector2Int> CannonEnemyState::GetAttackTilesCoords() {
    // Without a direction the line would be the cannon's own cell, again and again.
    if (_attackDirection == Vector2Int(0))
        return {};
    const DamageInfo damage = Main()->CharacterDamageInfo();
    // A barrier passes the rules of armour and health, yet survives the shell, which stops there.
    return RayToFirstUnkillable(*_gridController, Main()->Coords(), _attackDirection, _radius,
                                [&damage](const Tile& tile) {
                                    // Empty cells let the line go on. The hero, an immortal
                                    // occupant or one that this damage cannot kill brings it to an
                                    // end.
                                    if (tile.IsEmpty())
                                        return true;
                                    const Character& occupant = *tile.TileCharacter();
                                    return !tile.HoldsPlayer() && occupant.CanKill(damage) && !occupant.IsImmortal();
                                });
}

Task CannonEnemyState::PreAttack() {
    Main()->GetAnimatorController().SetDirection(_attackDirection);
    return AngryEnemyState::PreAttack();
}

Task CannonEnemyState::Attack() {
    co_await AngryEnemyState::Attack();
    // The cells are worked out when the callback runs and not when Attack begins, so the shot
    // follows the board as it is at that moment.
    co_await PerformAttack([this] { return Shoot(GetTilesAtPosition(GetAttackTilesCoords())); });
}

Task CannonEnemyState::Shoot(std::vector<Ref<Tile>> tiles) {
    if (tiles.empty())
        co_return;
    // A bullet that still waits for its return would be lost, and its return would take the new one in flight.
    DelayManager::Instance()->StopExecuter(_destroyBulletHandle);
    DestroyBullet();
    if (!_bulletPrefab)
        co_return;
    // Without a spawn point the bullet starts from the cannon's own position.
    const Vector3 muzzle = _spawnBulletPoint ? _spawnBulletPoint->Position() : Main()->WorldPosition();
    _currentBullet = PoolUtils::GetFromPool(_bulletPrefab, muzzle);
    if (!_currentBullet)
        co_return;

    _currentBullet->Initialize();
    AnimatorController& animator = Main()->GetAnimatorController();
    animator.SetIsAttacking(true);
    animator.Attack(Vector3(Vector2(_attackDirection), 0), 0);
    // One handle serves both the delayed start and the delayed stop of the loops, so this cancels
    // whichever is still pending from the last shot.
    DelayManager::Instance()->StopExecuter(_backgroundAudioHandle);
    TryPlay(_shotAudioUnit);
    _backgroundAudioHandle =
        DelayManager::Instance()->ExecuteInTime(_backgroundAudioPlayDelay, {this, [this] { StartBackgroundAudio(); }});

    co_await Fly(std::move(tiles));
    // The bullet stays in place for a while after its flight. The handle is kept so that the next
    // shot or the disposal can cancel this return and do it at once.
    _destroyBulletHandle =
        DelayManager::Instance()->ExecuteInTime(_destroyBulletDelay, {this, [this] { DestroyBullet(); }});
    Main()->GetAnimatorController().SetIsAttacking(false);
}

Task CannonEnemyState::Fly(std::vector<Ref<Tile>> tiles) {
    const Mortal self(Main());
    // A copy of the reference, which lets the flight notice after each wait that the current
    // bullet has changed.
    const Ref<BulletBase> bullet = _currentBullet;
    const Ref<SceneObject> body = &bullet->GetSceneObject();
    for (const Ref<Tile>& tile : tiles) {
        if (!self.IsAlive())
            break;
        const Vector3 target = tile->Root()->Position();
        // Time is distance over speed, which keeps the pace even between cells that lie unequally
        // far apart: 3 units at a speed of 6 take 0.5.
        co_await Tweens::Move(body, target, glm::distance(body->Position(), target) / _bulletSpeed)
            .SetEase(Ease::Linear)
            .ToTask();
        // The bullet was returned or replaced while it flew, so this flight must hit nothing more.
        if (_currentBullet != bullet)
            co_return;
        // Loot hops away from the hit, or is collected, while the bullet looks on.
        if (!tile->IsEmpty() && tile->TileCharacter()->Implementation()->IsLoot())
            AttackTile(tile, false);
        else
            co_await AttackTile(tile, false);
        // Only a tile that is now empty and can be selected lets the bullet fly on; whatever still
        // stands there stops it.
        if (!tile->CanBeSelected() || !tile->IsEmpty())
            break;
    }
}

void CannonEnemyState::StartBackgroundAudio() {
    for (size_t i = 0; i < _backgroundLoopAudioUnits.size(); ++i)
        _backgroundLoopAudios[i] = SfxAudioSystem::Instance()->Play(_backgroundLoopAudioUnits[i]);
    // From here the handle stands for the stop of the loops, which play until this delay is over
    // or DestroyBullet silences them sooner.
    _backgroundAudioHandle =
        DelayManager::Instance()->ExecuteInTime(_backgroundAudioPlayDuration, {this, [this] { StopAllAudio(); }});
}

void CannonEnemyState::StopAllAudio() {
    // A source that is stopped goes back to the audio pool, and may play another sound the next time.
    for (Ref<AudioSystemAudioSource>& source : _backgroundLoopAudios)
        if (const Ref<AudioSystemAudioSource> stopped = std::exchange(source, {}))
            stopped->Stop();
}

void CannonEnemyState::DestroyBullet() {
    StopAllAudio();
    // The field is emptied before the bullet goes back, so a repeated call finds nothing and
    // cannot return the same bullet twice.
    if (const Ref<BulletBase> bullet = std::exchange(_currentBullet, {})) {
        bullet->Dispose();
        PoolUtils::ReturnObject(bullet);
    }
}

void CannonMovementEnemyState::InitializeImpl() {
    AttackImplementation::InitializeImpl();
    _hasPath = false;
    _moveIndex = 0;
    // Tiles kept from an earlier use would let Attack act on a step that was never chosen in this
    // one.
    _mainTile = _targetTile = {};
    DelayManager::Instance()->ExecuteInOneFrame({this, [this, life = Main()->CurrentLife()] {
                                                     if (life)
                                                         SetupPath();
                                                 }});
}

void CannonMovementEnemyState::SetupPath() {
    _mainTile = TileAt(Main()->Coords());
    if (!_mainTile)
        return;
    _hasPath = false;
    _moveIndex = 0;
    if (const auto marker = _mainTile->FindAddon<CannonTileAddon>()) {
        _movingPath = marker->MovingPath();
        _hasPath = !_movingPath.empty();
    }
}

Ref<Tile> CannonMovementEnemyState::TileAt(Vector2Int coords) const {
    return _gridController->GetTileAtPosition(coords);
}

int CannonMovementEnemyState::NextIndex(int index) const {
    // The path is a circle: in a path of 4 steps, index 3 is followed by 0.
    return ListUtills::ClampIndexCircle(_movingPath, index + 1);
}

int CannonMovementEnemyState::PreviousIndex(int index) const {
    return ListUtills::ClampIndexCircle(_movingPath, index - 1);
}

Task CannonMovementEnemyState::PreAttack() {
    if (!_hasPath || _level->LastActionIsInventory())
        return {};
    // A platform or another cannon may have moved it since its last step.
    _mainTile = TileAt(Main()->Coords());
    // Path entries are steps and not coordinates: from (2, 3) the step (1, 0) leads to (3, 3).
    _targetTile = _mainTile ? TileAt(_mainTile->TileCoords() + _movingPath[_moveIndex]) : Ref<Tile>();
    if (!_targetTile) {
        // A step that leads to no tile is passed over. The cannon stays put this time, since
        // Attack does nothing without a target, and the following step is tried next.
        _moveIndex = NextIndex(_moveIndex);
        return {};
    }
    // An empty cell can be entered, and a basic enemy can be swapped with. Anything else in the
    // way makes the cannon look for a way back.
    if (!_targetTile->IsEmpty() && !_targetTile->Holds(CharacterType::Basic))
        TurnBack();
    Main()->GetAnimatorController().SetDirection(_movingPath[_moveIndex]);
    return AttackImplementation::PreAttack();
}

// Follows the path on from the blocked cell until a step would end on the cannon's own cell, then
// resumes after that step. Take the path (1, 0), (1, 0), (-1, 0), (-1, 0) with the cannon on (1,
// 0) at index 1 and (2, 0) blocked: step 2 leads back to (1, 0), so index 3 is chosen and the new
// target is (0, 0).
void CannonMovementEnemyState::TurnBack() {
    const Vector2Int own = Main()->Coords();
    int step = _moveIndex;
    Vector2Int reached = _targetTile->TileCoords();
    // One round of the path at most. If no step leads back, the target and the index stay as they
    // were.
    for (size_t tries = 0; tries < _movingPath.size(); ++tries) {
        const int next = NextIndex(step);
        if (reached + _movingPath[next] == own) {
            int after = NextIndex(next);
            _targetTile = TileAt(own + _movingPath[after]);
            if (!_targetTile) {
                // No tile lies that way, so the returning step itself is taken from the cannon's
                // own cell instead.
                after = PreviousIndex(after);
                _targetTile = TileAt(own + _movingPath[after]);
            }
            _moveIndex = after;
            return;
        }
        reached += _movingPath[next];
        step = next;
    }
}

Task CannonMovementEnemyState::Attack() {
    // Whatever moved it since its pre-attack has made the chosen step meaningless.
    if (!_hasPath || !_targetTile || !_mainTile || _mainTile->TileCharacter() != Main() ||
        Main()->Coords() != _mainTile->TileCoords())
        co_return;
    co_await AttackImplementation::Attack();
    co_await PerformAttack([this] { return Walk(_mainTile, _targetTile); });
}

Task CannonMovementEnemyState::Walk(Ref<Tile> from, Ref<Tile> to) {
    Main()->GetAnimatorController().SetMoving(true);
    TryPlay(_moveAudio);
    const float time = glm::distance(from->Root()->Position(), to->Root()->Position()) / _speed;
    // Remembered before the move, so that a character who arrives during it can be told from the
    // one who was there at the start.
    const Ref<Character> other = to->IsEmpty() ? Ref<Character>() : to->TileCharacter();
    // The occupant heads for the cell being left, in the same time and on the same curve, so the
    // two pass each other. Its move is not waited for here.
    if (other)
        other->Movement().MoveTo(time, from->Root()->Position(), _movingCurve);
    co_await Main()->Movement().MoveTo(time, to->Root()->Position(), _movingCurve);
    // Loot may have landed on the cell while the drone was on its way there: the drone then goes back.
    if (const Ref<Character> occupant = to->IsEmpty() ? Ref<Character>() : to->TileCharacter();
        occupant && occupant != other) {
        // No tile changes hands and the index is kept, so the same step is due again next time.
        co_await Main()->Movement().MoveTo(time, from->Root()->Position(), _movingCurve);
        Main()->GetAnimatorController().SetMoving(false);
        co_return;
    }

    // The grid keeps the hero's position for itself and has to be told when the swap carries him
    // to another cell.
    if (other && other->GetCharacterType() == CharacterType::Player)
        _gridController->SetPlayerTilePosition(from->TileCoords());
    // The cell being left receives the swapped character, or none if the target was empty, before
    // the cannon is entered on its new one.
    co_await from->SetCharacter(other);
    co_await to->SetCharacter(Main());
    _mainTile = to;
    _moveIndex = NextIndex(_moveIndex);
    Main()->GetAnimatorController().SetMoving(false);
}

} // namespace game
