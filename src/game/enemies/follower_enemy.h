#pragma once

#include "engine/core/curve.h"
#include "game/enemies/threat_states.h"

namespace framework {
class AudioSystemUnit;
}

namespace game {

/// Goes only through free cells, basic enemies and loot, which it either attacks or trades places with.
class FollowerEnemy : public AngryEnemyState {
public:
    bool IsAttackState() const override { return true; }
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task Attack() override;

private:
    bool IsBlockAttack(const Ref<Tile>& tile) const override;
    Task AttackPlayer(Ref<Tile> playerTile);
    Task AttackEnemy();
    Ref<Tile> ChooseEnemyForAttack() const;
    /// A bump: its curve takes the body out and back.
    Task BlockAttack(Ref<Tile> damageTile, Vector3 direction);
    Task Lunge(Ref<Tile> tile);
    Task Walk(Ref<Tile> tile);
    Task HitAndRelax(Ref<Tile> tile);

    bool _isAttackEnemy = false;
    Curve _attackEasing, _backEasing, _movingEasing, _blockedAttackEasing;
    float _attackTime = 1, _backTime = 1, _movingTime = 1, _blockedAttackTime = 1;
    float _attackDamageTimeCoef = 0, _blockedAttackDamageTimeCoef = 0;
    Ref<AudioSystemUnit> _moveAudio, _attackAudio;

    BOOST_DESCRIBE_CLASS(FollowerEnemy, (AngryEnemyState), (), (),
                         (_isAttackEnemy, _attackEasing, _backEasing, _movingEasing, _blockedAttackEasing, _attackTime,
                          _backTime, _movingTime, _blockedAttackTime, _attackDamageTimeCoef,
                          _blockedAttackDamageTimeCoef, _moveAudio, _attackAudio))
};

} // namespace game
