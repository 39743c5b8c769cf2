// The enemies that charge in a straight line.
#pragma once

#include "game/enemies/attack_helpers.h"
#include "game/enemies/threat_states.h"

namespace game {

class TileAddonData;

/// Shows a line of cells, and then runs through all on it that it can kill. It bumps into the first that it cannot.
class LineDasherEnemy : public AngryEnemyState {
public:
    bool IsAttackState() const override { return true; }
    void InitFirstState() override;
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task PreAttack() override;
    Task Attack() override;
    Task FinishAttack() override;

protected:
    void InitializeImpl() override;
    bool IsBlockAttack(const Ref<Tile>& tile) const override;
    /// Whether the dash ends on this cell, for the loot on it.
    virtual bool IsAttackLoot(const Ref<Tile>& tile) const;
    virtual void FinishMove() {}
    /// For each cell that the dasher is about to leave.
    virtual void SpawnAddon(const Ref<Tile>& /*tile*/) {}
    virtual void SelectAttackDirection();

    /// Zero when the dasher is boxed in.
    Vector2Int _attackDirection{0, 0};
    /// For the next selection only.
    std::vector<Vector2Int> _excludedDirections;

private:
    bool CanPass(const Tile& tile) const;
    Task Dash();
    Task Bump(Ref<Tile> tile);
    TimedStep BeginStep(const Ref<Tile>& tile, bool isFirst, bool isLast) const;

    Curve _firstAttackEasing, _attackEasing, _lastAttackEasing, _blockedAttackEasing;
    float _firstAttackTime = 1, _attackTime = 1, _lastAttackTime = 1, _blockedAttackTime = 1;
    float _firstAttackDamageTimeCoef = 0, _attackDamageTimeCoef = 0, _lastAttackDamageTimeCoef = 0,
          _blockedAttackDamageTimeCoef = 0;
    std::vector<Vector2Int> _attackDirections;
    int _radius = 1;
    Ref<EffectSpawner> _startDashEffect, _endDashEffect, _stopDashEffect;

    bool _canRefreshDirection = false;

    BOOST_DESCRIBE_CLASS(LineDasherEnemy, (AngryEnemyState), (), (),
                         (_firstAttackEasing, _attackEasing, _lastAttackEasing, _blockedAttackEasing, _firstAttackTime,
                          _attackTime, _lastAttackTime, _blockedAttackTime, _firstAttackDamageTimeCoef,
                          _attackDamageTimeCoef, _lastAttackDamageTimeCoef, _blockedAttackDamageTimeCoef,
                          _attackDirections, _radius, _startDashEffect, _endDashEffect, _stopDashEffect))
};

/// Turns aside after every dash, lays a trail behind it, and is blocked by keys alone.
class AttackSegwayBossEnemyState : public LineDasherEnemy {
public:
    Task PreAttack() override;
    Task Attack() override;

private:
    void InitializeImpl() override;
    bool IsBlockAttack(const Ref<Tile>& tile) const override;
    bool IsAttackLoot(const Ref<Tile>& /*tile*/) const override { return false; }
    void FinishMove() override;
    void SpawnAddon(const Ref<Tile>& tile) override;
    void SelectAttackDirection() override;

    Ref<SceneObject> _directionIndicator;
    std::vector<std::shared_ptr<TileAddonData>> _tileAddonsDatas;

    BOOST_DESCRIBE_CLASS(AttackSegwayBossEnemyState, (LineDasherEnemy), (), (), (_directionIndicator, _tileAddonsDatas))
};

} // namespace game
