// The things that the hero's strike sends across the board instead of killing.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/enemies/attack_helpers.h"
#include "game/enemies/threat_states.h"

namespace game {

/// While it is in the chain, an indicator shows which way it will go.
class PushedState : public HighlightAttackTilesEnemy {
public:
    bool IsAttackState() const override { return true; }
    bool HasSpecialKill() const override { return true; }
    void SetSelect(bool isSelected) override;

protected:
    void InitializeImpl() override;
    /// Holes and the finish cell are left out, but the cells behind them are not.
    std::vector<Ref<Tile>> GetMoveTiles(Vector2Int direction) const;
    /// Moves the body onto one cell of the path, and hits what stands there.
    Task RunInto(Ref<Tile> tile, const std::vector<Ref<Tile>>& path);

    int _moveRadius = 1;
    GameImpactInfo _pushImpact;

    bool _shouldRegisterKills = false;
    /// What the indicator showed last.
    Vector2Int _attackDirection{0, 0};

private:
    Curve _firstAttackEasing, _attackEasing, _lastAttackEasing;
    float _firstAttackTime = 1, _attackTime = 1, _lastAttackTime = 1;
    float _firstAttackDamageTimeCoef = 0, _attackDamageTimeCoef = 0, _lastAttackDamageTimeCoef = 0;
    Ref<EffectSpawner> _startDashEffect, _endDashEffect;
    Ref<SceneObject> _directionIndicator;

    BOOST_DESCRIBE_CLASS(PushedState, (HighlightAttackTilesEnemy), (), (_moveRadius, _pushImpact),
                         (_firstAttackEasing, _attackEasing, _lastAttackEasing, _firstAttackTime, _attackTime,
                          _lastAttackTime, _firstAttackDamageTimeCoef, _attackDamageTimeCoef, _lastAttackDamageTimeCoef,
                          _startDashEffect, _endDashEffect, _directionIndicator))
};

/// Nothing destroys it. Struck, bombed or shot, it slides through whatever it can kill.
class TrashCanEnemy : public PushedState {
public:
    /// Whether the hero can push it from where he stands.
    bool CanKill(const DamageInfo& info) const override;
    Task AttackOnCharacterMovement(DamageInfo info) override;
    Task Kill(DamageInfo info) override;

private:
    void InitializeImpl() override;
    void DisposeImpl() override;
    void StateControllerOnLastStateFinished();
    bool CanEnter(const Ref<Tile>& tile) const;
    Task MakeMove(Vector2Int direction);

    Curve _moveBackEasing, _blockedAttackEasing;
    float _moveBackTime = 1, _blockedAttackTime = 1, _blockedAttackDamageTimeCoef = 0;
    Ref<EffectSpawner> _stopEffect;

    Subscription _turnEnd;

    BOOST_DESCRIBE_CLASS(TrashCanEnemy, (PushedState), (), (),
                         (_moveBackEasing, _blockedAttackEasing, _moveBackTime, _blockedAttackTime,
                          _blockedAttackDamageTimeCoef, _stopEffect))
};

/// Explodes when its time is up, when its roll is cut short, and when it is shot or caught in a blast.
class BarrelEnemy : public PushedState {
public:
    /// Only occupied cells.
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    int GetTimeToAttack() override;
    int GetFullTimeToAttack() const override { return _attackAfterMoves; }
    Task Attack() override;
    Task AttackOnCharacterMovement(DamageInfo info) override;
    Task Kill(DamageInfo info) override;

private:
    void InitializeImpl() override;
    Task MakeMove(Vector2Int direction);
    /// Hits ring after ring, outward, and then the barrel dies.
    Task Explosion();

    int _attackRadius = 1, _attackAfterMoves = 1;
    /// A square, instead of the lines.
    bool _isRoundAttack = false;
    std::vector<Vector2Int> _lineAttackDirections;
    GameImpactInfo _explosionCharacterImpact;
    float _delayBetweenExplosion = 0;

    /// Set once it is to blow up; after that, killing it does nothing.
    bool _shouldKill = false, _isMove = false;
    int _currentTime = 0;
    /// The centre of the blast that the marks show.
    Ref<Tile> _tileForAttack;

    BOOST_DESCRIBE_CLASS(BarrelEnemy, (PushedState), (), (),
                         (_attackRadius, _attackAfterMoves, _isRoundAttack, _lineAttackDirections,
                          _explosionCharacterImpact, _delayBetweenExplosion))
};

} // namespace game
