// The tank boss, which covers a block of two by two cells and has its lower-left cell as its coordinates. Its turns
// alternate between a drive and a double shot.
#pragma once

#include <array>

#include "engine/core/curve.h"
#include "game/enemies/attack_helpers.h"
#include "game/enemies/threat_states.h"

namespace framework {
class AudioSystemAudioSource;
class AudioSystemUnit;
class EffectSpawner;
} // namespace framework

namespace game {

class AttackTankBossEnemyState;
class BulletBase;
class TileAddonData;

/// Drives up to a few cells in a free direction, ramming whatever stands in the way, and backs up one cell when
/// something survives the ram. It marks the leading edge of every block that it will drive into.
class MovementTankBossEnemyState : public HighlightAttackTilesEnemy {
public:
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task PreAttack() override;
    Task Attack() override;
    Task FinishAttack() override;

    /// The anchors of the blocks on the way, whether or not they can be entered.
    std::vector<Vector2Int> GetMoveTilesCoords() const;
    /// Chooses a direction, and gives the anchors that the tank can drive through that way.
    std::vector<Ref<Tile>> GetTiles();
    /// Chests and keys stop it, and so do the cells that the chain may not take.
    bool CanMovingToTile(const Ref<Tile>& tile) const;

protected:
    void InitializeImpl() override;
    void DisposeImpl() override;

private:
    using Block = std::array<Ref<Tile>, 4>;

    /// The cells of the block at that anchor, in the order of its offsets; a missing one stays empty.
    Block BlockAt(Vector2Int anchor) const;
    /// The anchors up to the first block that cannot be entered. Anchors off the board, and the exit, are passed over.
    std::vector<Ref<Tile>> StepsToward() const;
    /// Turns the arrow to the chosen way and shows it. With no way chosen it stays hidden; a way that the table lacks
    /// leaves it turned as it was.
    void ShowIndicator();
    Task DriveTo(const Block& block);
    /// Takes its block again; whatever fell onto it meanwhile looks for another cell.
    Task Settle();
    void StopMoveAudio();

    float _speed = 4;
    int _movingDistance = 1;
    Curve _movingCurve;
    /// Shuffled at every choice.
    std::vector<Vector2Int> _movingDirections;
    Ref<SceneObject> _directionIndicator;
    Ref<AudioSystemUnit> _moveAudio;

    /// Zero while none is chosen.
    Vector2Int _movingDirection{0, 0};
    Block _tiles;
    std::vector<Ref<Tile>> _moveTiles;
    Ref<EnemyImplementation> _enemy;
    Ref<AttackTankBossEnemyState> _attackTankState;
    bool _hasAttackTankState = false;
    bool _hasDirectionIndicator = false;
    /// Built at the first start, for a tank with an arrow.
    IndicatorRotations _indicatorRotations;
    Ref<AudioSystemAudioSource> _moveAudioSource;

    BOOST_DESCRIBE_CLASS(MovementTankBossEnemyState, (HighlightAttackTilesEnemy), (), (),
                         (_speed, _movingDistance, _movingCurve, _movingDirections, _directionIndicator, _moveAudio))
};

/// Fires two bullets side by side, each down its own line of cells from the block. A bullet hits what it reaches,
/// leaves the authored add-ons on the free cells that it passes, and stops at the first cell that stays taken.
class AttackTankBossEnemyState : public AngryEnemyState {
public:
    bool IsAttackState() const override { return true; }
    /// The left and the right line in turn, nearest first; empty while no direction is chosen.
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task PreAttack() override;
    Task Attack() override;
    Task FinishAttack() override;

    /// Zero while none is chosen.
    Vector2Int AttackDirection() const { return _attackDirection; }
    void SetAttackDirection();

protected:
    void InitializeImpl() override;

private:
    using Bullets = std::array<Ref<BulletBase>, 2>;
    using Cells = std::array<Ref<Tile>, 2>;

    bool IsBlocked();
    /// Empty without a template or a spawn point.
    Ref<BulletBase> TakeBullet(const Ref<SceneObject>& spawnPoint) const;
    Task Shoot(std::vector<Ref<Tile>> left, std::vector<Ref<Tile>> right);
    /// Both flying bullets together, each to its cell of the step.
    Task Fly(Bullets bullets, Cells cells);
    /// Lays the trail on a cell that is free after the hit, and else stops the bullet there.
    void PassOrStop(Ref<BulletBase>& bullet, const Ref<Tile>& tile) const;
    /// Sends it back to its pool, once.
    void StopBullet(Ref<BulletBase>& bullet) const;

    std::vector<Vector2Int> _attackDirections;
    Ref<BulletBase> _bulletPrefab;
    float _bulletSpeed = 10;
    int _attackDistance = 1;
    Ref<SceneObject> _bulletsRoot;
    Ref<SceneObject> _leftBulletSpawnPoint, _rightBulletSpawnPoint;
    Ref<EffectSpawner> _shotEffect, _destroyBulletEffect;
    Ref<AudioSystemUnit> _shotAudioUnit;
    std::vector<std::shared_ptr<TileAddonData>> _tileAddonsDatas;

    Vector2Int _attackDirection{0, 0};

    BOOST_DESCRIBE_CLASS(AttackTankBossEnemyState, (AngryEnemyState), (), (),
                         (_attackDirections, _bulletPrefab, _bulletSpeed, _attackDistance, _bulletsRoot,
                          _leftBulletSpawnPoint, _rightBulletSpawnPoint, _shotEffect, _destroyBulletEffect,
                          _shotAudioUnit, _tileAddonsDatas))
};

} // namespace game
