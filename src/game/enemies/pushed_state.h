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
    Task RunInto(Ref<Tile> tile, std::vector<Ref<Tile>> path);
    /// Leaves the chain and takes the attacking pose, played towards `direction`.
    void StartMove(Vector3 direction) const;
    /// The way that a blow goes, as a step on the board.
    static Vector2Int DirectionOf(const DamageInfo& info);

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

} // namespace game
