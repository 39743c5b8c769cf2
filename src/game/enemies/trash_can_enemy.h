#pragma once

#include "game/enemies/pushed_state.h"

namespace game {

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

} // namespace game
