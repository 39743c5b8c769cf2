// The enemies that stand on a cannon marker: they fire a bullet along its direction, or walk its path.
#pragma once

#include "engine/core/curve.h"
#include "engine/render/line_renderer.h"
#include "game/enemies/threat_states.h"

namespace framework {
class AudioSystemAudioSource;
class AudioSystemUnit;
} // namespace framework

namespace game {

/// A pooled projectile. Its kinds tidy up their looks for every new flight.
class BulletBase : public Component {
public:
    virtual void Initialize() {}
    virtual void Dispose() {}

    BOOST_DESCRIBE_CLASS(BulletBase, (Component), (), (), ())
};

/// A bullet with trails, which forgets where its last flight went.
class DroneBullet : public BulletBase {
public:
    void Initialize() override;

private:
    std::vector<Ref<TrailRenderer>> _trails;

    BOOST_DESCRIBE_CLASS(DroneBullet, (BulletBase), (), (), (_trails))
};

/// Fires one bullet along its marker's direction. The bullet hits all that it passes and stops at the first that it
/// cannot kill, at the hero, or before a cell that cannot be entered.
class CannonEnemyState : public AngryEnemyState {
public:
    bool IsAttackState() const override { return true; }
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task PreAttack() override;
    Task Attack() override;

protected:
    void InitializeImpl() override;
    void DisposeImpl() override;

private:
    Task Shoot(std::vector<Ref<Tile>> tiles);
    Task Fly(std::vector<Ref<Tile>> tiles);
    void SetupDirection();
    void StartBackgroundAudio();
    void StopAllAudio();
    void DestroyBullet();

    int _radius = 1;
    /// World units a second.
    float _bulletSpeed = 10;
    /// How long a spent bullet stays before it goes back to its pool.
    float _destroyBulletDelay = 0;
    Ref<BulletBase> _bulletPrefab;
    Ref<SceneObject> _spawnBulletPoint;
    Ref<AudioSystemUnit> _shotAudioUnit;
    /// Loops that play for a while, some time after the shot.
    std::vector<Ref<AudioSystemUnit>> _backgroundLoopAudioUnits;
    float _backgroundAudioPlayDelay = 0, _backgroundAudioPlayDuration = 0;

    /// Read from the marker of the cell on which the cannon started.
    Vector2Int _attackDirection{0, 0};
    Ref<BulletBase> _currentBullet;
    RoutineHandle _destroyBulletHandle, _backgroundAudioHandle;
    std::vector<Ref<AudioSystemAudioSource>> _backgroundLoopAudios;

    BOOST_DESCRIBE_CLASS(CannonEnemyState, (AngryEnemyState), (), (),
                         (_radius, _bulletSpeed, _destroyBulletDelay, _bulletPrefab, _spawnBulletPoint, _shotAudioUnit,
                          _backgroundLoopAudioUnits, _backgroundAudioPlayDelay, _backgroundAudioPlayDuration))
};

/// Walks one step of its marker's path in each turn, trading cells with whoever stands there. Faced with an enemy
/// that is not a basic one, it turns back, where the path allows.
class CannonMovementEnemyState : public AttackImplementation {
public:
    bool IsAttackState() const override { return false; }
    bool HasAttack() const override { return true; }
    Task PreAttack() override;
    Task Attack() override;

protected:
    void InitializeImpl() override;

private:
    void SetupPath();
    Ref<Tile> TileAt(Vector2Int coords) const;
    int NextIndex(int index) const;
    int PreviousIndex(int index) const;
    /// Aims for the cell after the path's return to the cannon's cell.
    void TurnBack();
    Task Walk(Ref<Tile> from, Ref<Tile> to);

    /// World units a second.
    float _speed = 1;
    Curve _movingCurve;
    Ref<AudioSystemUnit> _moveAudio;

    bool _hasPath = false;
    /// Steps of one cell, round and round.
    std::vector<Vector2Int> _movingPath;
    Ref<Tile> _mainTile;
    int _moveIndex = 0;
    Ref<Tile> _targetTile;

    BOOST_DESCRIBE_CLASS(CannonMovementEnemyState, (AttackImplementation), (), (), (_speed, _movingCurve, _moveAudio))
};

} // namespace game
